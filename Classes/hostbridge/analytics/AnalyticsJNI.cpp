/*
 * Lists the Java methods behind AnalyticsJNI and gives them to its base class.
 */
#include "Classes/hostbridge/analytics/AnalyticsJNI.h"

namespace pearl {
namespace {

using namespace signature;

// Three rows share the Java name sendEvent, so their keys and signatures tell them apart; the keys
// must match those in AnalyticsJNI.h.
constexpr JavaMethod kMethods[] = {
    {"sendValue", "sendEvent", kTakesTwoTexts},
    {"sendParams", "sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V"},
    {"sendAction", "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V"},
    {"sendScreenEvent", "sendScreenEvent", kTakesText},
    {"setDebugMode", "setDebugMode", kTakesFlag},
    {"endSession", "endSession", kPlain},
    {"getDebugMode", "getDebugMode", kGivesFlag},
};

constexpr PeerTable kTable{.methods = kMethods, .noClass = "get AnalyticsCenterJni class Failed!"};

}  // namespace

AnalyticsJNI::AnalyticsJNI() : JavaPeer(kTable) {}

}  // namespace pearl
