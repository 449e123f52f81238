#pragma once

// A block of zeroed memory for large pixel buffers, taken straight from the
// system. Big blocks are mapped on huge-page boundaries and marked for huge
// pages, so that filling a 70 MB picture costs a few dozen page faults
// instead of tens of thousands; small blocks, and big ones the system will
// not map, come from the ordinary heap. What the bytes hold is the owner's
// business.

#include <cstddef>
#include <cstdint>
#include <memory>

class LargeBuffer
{
public:
    // From this size on a block is mapped by itself: one huge page.
    static constexpr std::size_t MappedFrom = std::size_t(2) << 20;

    LargeBuffer() = default;
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;

    // Replaces the content by `size` zero bytes. False, and an empty buffer,
    // when the memory cannot be had.
    [[nodiscard]] bool allocate(std::size_t size);

    // Gives the memory back; the buffer is empty afterwards.
    void release();

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    std::uint8_t* data() { return m_bytes.get(); }
    const std::uint8_t* data() const { return m_bytes.get(); }

    // Whether the block is a mapping of its own rather than heap memory.
    bool isMapped() const { return m_bytes && m_bytes.get_deleter().mappedBytes > 0; }

private:
    // Unmaps a mapped block (mappedBytes > 0), frees a heap block.
    struct Releaser
    {
        std::size_t mappedBytes;
        void operator()(std::uint8_t* bytes) const;
    };

    using Bytes = std::unique_ptr<std::uint8_t, Releaser>;

    [[nodiscard]] bool map(std::size_t size);

    Bytes m_bytes{nullptr, Releaser{0}};
    std::size_t m_size = 0;
};
