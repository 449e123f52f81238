#pragma once

// A picture's samples as the correction sees them, whatever file they came
// from: rows top to bottom, the samples of a pixel side by side (gray or red,
// green, blue, then any extra samples such as alpha), one byte each at 8 bits
// or one host-order 16-bit word each at 16 bits.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <unistd.h>
#include <utility>
#include <vector>

// Leaves new bytes as they come: every byte of a picture's samples is
// written by its reader before it is read, and filling tens of megabytes
// with zeros first is time the command spends for nothing.
template <typename T> struct UninitializedAllocator : std::allocator<T>
{
    template <typename U> struct rebind
    {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <typename U> UninitializedAllocator(const UninitializedAllocator<U>&) {}
    template <typename U> void construct(U* place) { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Args> void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

struct Pixels
{
    using Bytes = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

    int width = 0;
    int height = 0;
    int colorChannels = 0; // 1 (gray) or 3 (RGB)
    int extraChannels = 0; // carried through unchanged, e.g. alpha
    int bitDepth = 8;      // 8 or 16
    Bytes bytes;

    int channels() const { return colorChannels + extraChannels; }
    std::size_t bytesPerSample() const { return bitDepth == 16 ? 2 : 1; }
    std::size_t rowBytes() const
    {
        return std::size_t(width) * std::size_t(channels()) * bytesPerSample();
    }
    std::uint8_t* row(int y) { return bytes.data() + rowBytes() * std::size_t(y); }
    const std::uint8_t* row(int y) const { return bytes.data() + rowBytes() * std::size_t(y); }
    // Sizes `bytes` for the dimensions and layout already set; false when
    // that does not fit in memory, as a hostile header may claim. A picture
    // larger than the machine's whole memory is refused before it is asked
    // for: it could never be corrected, and asking may take the process down
    // rather than fail.
    bool allocate()
    {
        std::size_t size = 0;
        if (width < 0 || height < 0 || channels() < 0 ||
            __builtin_mul_overflow(std::size_t(width), std::size_t(channels()) * bytesPerSample(),
                                   &size) ||
            __builtin_mul_overflow(size, std::size_t(height), &size) || size > bytes.max_size() ||
            size > physicalMemory())
            return false;
        try {
            bytes.resize(size);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    static constexpr const char* kTooLarge = "is too large to correct in the memory there is";

private:
    static std::size_t physicalMemory()
    {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0)
            return SIZE_MAX;
        return std::size_t(pages) * std::size_t(pageSize);
    }
};
