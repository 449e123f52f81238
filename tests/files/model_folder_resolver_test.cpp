// Where a model's adjustment files go, and the folders that must not be
// reachable through a model name.

#include "files/model_folder_resolver.h"
#include "work_folder.h"

#include <gtest/gtest.h>

// Tests ModelFolderResolver, which maps a folder name to a path under the current directory. RGB
// and GAP go under a folder named after the model, while dgt, DGT and IMG sit directly in the
// current directory. A model name that is empty, a dot, two dots or holds a slash gives no model
// folder. In that case a refused resolve leaves its output untouched, and the shared folders still
// resolve. EnsureFolder makes a folder and succeeds if it is already there, but fails on an empty
// path or where a plain file stands.
TEST(ModelFolderResolver, ResolvesModelAndSharedFolders)
{
    WorkFolder work;
    const QString cwd = QDir::currentPath();
    const ModelFolderResolver resolver(QStringLiteral("Lumen 7000"));
    QString folder;
    ASSERT_TRUE(resolver.ResolveFolder("RGB", folder));
    EXPECT_EQ(folder, cwd + "/Lumen 7000/RGB");
    ASSERT_TRUE(resolver.ResolveFolder("dgt", folder));
    EXPECT_EQ(folder, cwd + "/dgt");
    ASSERT_TRUE(resolver.ResolveFolder("IMG", folder));
    EXPECT_EQ(folder, cwd + "/IMG");
    EXPECT_EQ(resolver.modelFolder(), cwd + "/Lumen 7000");
}

TEST(ModelFolderResolver, WithoutAUsableModelOnlyTheSharedFoldersResolve)
{
    WorkFolder work;
    for (const char* model : {"", ".", "..", "../elsewhere", "a/b"}) {
        SCOPED_TRACE(model);
        const ModelFolderResolver resolver{QString(model)};
        // The sentinel shows that a refused resolve writes nothing into the output.
        QString folder = "unchanged";
        EXPECT_FALSE(resolver.ResolveFolder("GAP", folder));
        EXPECT_EQ(folder, "unchanged");
        EXPECT_TRUE(resolver.modelFolder().isEmpty());
        EXPECT_TRUE(resolver.ResolveFolder("DGT", folder));
    }
}

TEST(ModelFolderResolver, EnsureFolderSucceedsWhenTheFolderIsThere)
{
    WorkFolder work;
    EXPECT_TRUE(ModelFolderResolver::EnsureFolder(work.path("Lumen 7000/CMB")));
    EXPECT_TRUE(QFileInfo(work.path("Lumen 7000/CMB")).isDir());
    EXPECT_TRUE(ModelFolderResolver::EnsureFolder(work.path("Lumen 7000/CMB")));
    work.write("blocked", QByteArray("x"));
    EXPECT_FALSE(ModelFolderResolver::EnsureFolder(work.path("blocked")));
    EXPECT_FALSE(ModelFolderResolver::EnsureFolder(QString()));
}
