/*
 * Remembers the application constructed last, and forgets it when that one is destroyed; the end
 * of an earlier one changes nothing.
 */
#include "engine/platform/Application.h"

namespace pearl {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application* Application::current() {
    return currentApplication;
}

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) currentApplication = nullptr;
}

}  // namespace pearl
