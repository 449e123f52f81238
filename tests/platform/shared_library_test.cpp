/*
 * Checks SharedLibrary: a file loaded by its path resolves its exports by name, and after close,
 * or when nothing was loaded, every lookup gives null.
 */
#include "platform/shared_library.h"

#include <gtest/gtest.h>

namespace {

const QString kLibrary = QStringLiteral(QUILL_WORKDIR "/driver/QXSET32.so");

} // namespace

TEST(SharedLibrary, ResolvesExportsOfALoadedLibrary)
{
    SharedLibrary library(kLibrary);
    ASSERT_TRUE(library.isLoaded());
    EXPECT_NE(library.symbol("QXDM_Open"), nullptr);
    EXPECT_EQ(library.symbol("QXDM_NoSuchExport"), nullptr);
    library.close();
    EXPECT_FALSE(library.isLoaded());
    EXPECT_EQ(library.symbol("QXDM_Open"), nullptr);
}

TEST(SharedLibrary, LoadsOnlyAnExistingFileAtAGivenPath)
{
    // A bare name is refused rather than searched for, and so are a folder and an empty path.
    for (const QString& path : {QStringLiteral("/nonexistent/QXSET32.so"),
                                QStringLiteral("libc.so.6"), // would be searched for
                                QStringLiteral(QUILL_WORKDIR), QString()}) {
        SCOPED_TRACE(path.toStdString());
        SharedLibrary library(path);
        EXPECT_FALSE(library.isLoaded());
        EXPECT_EQ(library.symbol("malloc"), nullptr);
    }
}
