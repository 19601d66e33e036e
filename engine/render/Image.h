#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace pearl {

struct PictureFile;

/// Pixels in memory: RGBA with premultiplied alpha, top row first. A plain value that any thread may own.
class Image final {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// Reads a PNG or JPEG through the search paths. A missing or damaged file is logged and gives nothing.
    static std::optional<Image> load(const std::string& path);
    static std::optional<Image> decode(const PictureFile& file);

    /// Writes a JPEG when `path` ends in ".jpg", else a PNG, whole or not at all. A failure is logged.
    bool save(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool isEmpty() const { return pixels_.empty(); }
    bool isOpaque() const;
    /// The bounds of the pixels that are not transparent, from the top left; of size zero when there are none.
    Rect getInkBounds() const;

    /// Smoothly shrunk to half the width and height, rounded down to no less than 1. The image must not be empty.
    Image halved() const;

    bool isInside(int column, int row) const { return column >= 0 && column < width_ && row >= 0 && row < height_; }
    Color& at(int column, int row) { return pixels_[index(column, row)]; }
    const Color& at(int column, int row) const { return pixels_[index(column, row)]; }
    std::span<Color> getPixels() { return pixels_; }
    std::span<const Color> getPixels() const { return pixels_; }

private:
    friend class PngReader;

    /// Makes the elements that a vector is given no value for without writing them, for a decoder that writes every
    /// pixel itself: a picture's pixels need not be cleared just before they are decoded.
    template <class T>
    struct Unwritten {
        using value_type = T;

        Unwritten() = default;
        template <class U>
        Unwritten(const Unwritten<U>&) noexcept {}

        T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
        void deallocate(T* elements, std::size_t count) noexcept { std::allocator<T>().deallocate(elements, count); }
        template <class U>
        void construct(U*) noexcept {}
        template <class U, class... Values>
        void construct(U* element, Values&&... values) {
            std::construct_at(element, std::forward<Values>(values)...);
        }
        bool operator==(const Unwritten&) const = default;
    };

    /// With pixels of no particular value.
    static Image unfilled(int width, int height);

    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * width_ + column; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color, Unwritten<Color>> pixels_;
};

}  // namespace pearl
