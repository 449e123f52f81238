#include "platform/large_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr std::size_t HugePageBytes = LargeBuffer::MappedFrom;

std::uintptr_t roundUp(std::uintptr_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

} // namespace

void LargeBuffer::Releaser::operator()(std::uint8_t* bytes) const
{
    if (mappedBytes > 0)
        munmap(bytes, mappedBytes);
    else
        std::free(bytes);
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_size(std::exchange(other.m_size, 0))
{
}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept
{
    m_bytes = std::move(other.m_bytes);
    m_size = std::exchange(other.m_size, 0);
    return *this;
}

void LargeBuffer::release()
{
    m_bytes.reset();
    m_size = 0;
}

bool LargeBuffer::allocate(std::size_t size)
{
    release();
    if (size == 0)
        return true;
    if (size >= MappedFrom && map(size))
        return true;
    // Heap blocks this large come fresh from the system and are not cleared
    // again by calloc; small ones are cheap to clear.
    m_bytes = Bytes(static_cast<std::uint8_t*>(std::calloc(size, 1)), Releaser{0});
    if (!m_bytes)
        return false;
    m_size = size;
    return true;
}

bool LargeBuffer::map(std::size_t size)
{
    // Huge pages only fill whole aligned 2 MB stretches, and the system does
    // not promise such a start: map one huge page more and trim both ends.
    const std::size_t length = roundUp(size, HugePageBytes);
    if (length < size || length > SIZE_MAX - HugePageBytes)
        return false;
    void* area = mmap(nullptr, length + HugePageBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return false;
    auto* const first = static_cast<std::uint8_t*>(area);
    const std::size_t head = roundUp(std::uintptr_t(first), HugePageBytes) - std::uintptr_t(first);
    std::uint8_t* const start = first + head;
    if (head > 0)
        munmap(first, head);
    if (head < HugePageBytes)
        munmap(start + length, HugePageBytes - head);
    // Without huge-page support the advice fails and plain pages serve.
    madvise(start, length, MADV_HUGEPAGE);
    m_bytes = Bytes(start, Releaser{length});
    m_size = size;
    return true;
}
