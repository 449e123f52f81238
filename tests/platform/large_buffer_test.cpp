#include "platform/large_buffer.h"

#include <QProcess>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

// AddressSanitizer, when the tests are built with it (gcc and clang say so
// differently).
#if defined(__SANITIZE_ADDRESS__)
#define QUILL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QUILL_ADDRESS_SANITIZER
// The sanitizer's allocator ends the program on a request it cannot meet;
// LargeBuffer is written for the C library's answer, a null pointer.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

namespace {

bool allZero(const LargeBuffer& buffer)
{
    return std::all_of(buffer.data(), buffer.data() + buffer.size(),
                       [](std::uint8_t b) { return b == 0; });
}

} // namespace

TEST(LargeBuffer, GivesZeroedWritableMemoryOfEverySize)
{
    constexpr std::size_t Big = LargeBuffer::MappedFrom;
    // Heap blocks below one huge page, mappings from there on; 72 000 000
    // bytes is the 6000 x 4000 photo that the mapping is for.
    for (const std::size_t size :
         {std::size_t(1), std::size_t(4097), Big - 1, Big, 3 * Big + 5, std::size_t(72'000'000)}) {
        SCOPED_TRACE(size);
        LargeBuffer buffer;
        for (int round = 0; round < 2; ++round) {
            // The second round checks that new memory does not keep old bytes.
            ASSERT_TRUE(buffer.allocate(size));
            ASSERT_EQ(buffer.size(), size);
            EXPECT_FALSE(buffer.empty());
            EXPECT_EQ(buffer.isMapped(), size >= Big);
            if (buffer.isMapped()) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % Big, 0u);
            }
            EXPECT_TRUE(allZero(buffer));
            std::memset(buffer.data(), 0xA5, size);
        }
        buffer.release();
        EXPECT_TRUE(buffer.empty());
        EXPECT_EQ(buffer.data(), nullptr);
    }
}

TEST(LargeBuffer, MovingHandsTheMemoryOver)
{
    for (const std::size_t size : {std::size_t(100), LargeBuffer::MappedFrom * 2}) {
        SCOPED_TRACE(size);
        LargeBuffer first;
        ASSERT_TRUE(first.allocate(size));
        first.data()[size - 1] = 7;
        const std::uint8_t* memory = first.data();

        LargeBuffer second(std::move(first));
        EXPECT_EQ(second.data(), memory);
        EXPECT_EQ(second.size(), size);
        EXPECT_EQ(second.data()[size - 1], 7);
        EXPECT_TRUE(first.empty());
        EXPECT_EQ(first.data(), nullptr);
        EXPECT_FALSE(first.isMapped());

        LargeBuffer third;
        ASSERT_TRUE(third.allocate(LargeBuffer::MappedFrom * 3)); // given back on assignment
        third = std::move(second);
        EXPECT_EQ(third.data(), memory);
        EXPECT_EQ(third.size(), size);
        EXPECT_EQ(third.isMapped(), size >= LargeBuffer::MappedFrom);
        EXPECT_TRUE(second.empty());
    }
}

TEST(LargeBuffer, RefusedSizesLeaveItEmpty)
{
    LargeBuffer buffer;
    ASSERT_TRUE(buffer.allocate(1000));
    for (const std::size_t size : {SIZE_MAX, SIZE_MAX - LargeBuffer::MappedFrom, SIZE_MAX / 2}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(buffer.allocate(size));
        EXPECT_TRUE(buffer.empty());
        EXPECT_EQ(buffer.size(), 0u);
        EXPECT_EQ(buffer.data(), nullptr);
    }
    EXPECT_TRUE(buffer.allocate(0));
    EXPECT_TRUE(buffer.empty());
}

TEST(LargeBuffer, FallsBackToTheHeapWhenNoMappingFits)
{
    // The helper runs under a 1 GB address-space limit and explains a
    // failure by its exit code (see there).
#ifdef QUILL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory alone is larger than the limit";
#endif
    QProcess helper;
    helper.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("ulimit -v 1048576 && exec \"$0\""),
                  QStringLiteral(LARGE_BUFFER_FALLBACK)});
    ASSERT_TRUE(helper.waitForFinished(60000));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0);
}
