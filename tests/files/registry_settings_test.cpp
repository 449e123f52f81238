/*
 * Tests RegistrySettings against a FileRegistryStore kept in a temporary folder. The tests cover
 * four things: which adjustment file each model uses, the driver's error texts, the per-user
 * quit-attention flag, and the default printer. The fixture gives each test its own store.
 * SwitchableStore wraps that store so a test can make key creation, DWORD writes or string writes
 * fail, and then see where a write sequence stops. The fixture's helpers write a model's Flag or
 * path straight into the store and read them back, so each case sets up its state beside
 * RegistrySettings rather than through it. The last test uses the store the program builds from an
 * environment variable.
 */
#include "files/registry_settings.h"
#include "platform/file_registry_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Short names for the two roots. Model settings and error texts sit under the machine root, while
// the quit-attention flag and default printer sit under the user root, as the tests below check.
constexpr auto LM = RegistryRoot::LocalMachine;
constexpr auto CU = RegistryRoot::CurrentUser;
// The model name passed to RegistrySettings. The fixture's helpers reach the same model through
// kModelKey, so the two must name the same model.
const QString kModel = QStringLiteral("Lumen 7000");
// Written out in full on purpose: the driver looks for exactly this key.
const QString kModelKey =
    QStringLiteral("Software\\NALVO\\Printer\\KVR\\Lumen 7000\\XXXXXXXXXXXXXXXXXX");
// Parent of the model keys. The error texts sit under its ErrorCode subkey, and the quit-attention
// flag sits under this same path in the user root. Tests that expect nothing written check that
// this key stays absent.
const QString kRootKey = QStringLiteral("Software\\NALVO\\Printer\\KVR");
// DWORD value under a model key whose bits put adjustment files in or out of force. The cases
// below show bit 0 is for Ton and bit 1 is for Cal.
const QString kFlag = QStringLiteral("Flag");

// The file store, with switches that make one kind of operation fail.
class SwitchableStore : public FileRegistryStore
{
public:
    using FileRegistryStore::FileRegistryStore;
    // Each switch fails only its own operation and leaves the other two working, so a test can
    // pick the step where a write sequence breaks. All start false, so the store behaves as the
    // plain file store.
    bool failCreate = false;
    bool failDword = false;
    bool failString = false;

    bool createKey(RegistryRoot root, const QString& path) override
    {
        // The switch is checked first, so a failing call returns false without calling the base
        // store. Reads are not overridden, so a test can still inspect what reached the folder.
        return !failCreate && FileRegistryStore::createKey(root, path);
    }
    bool writeDword(RegistryRoot root, const QString& path, const QString& name,
                    quint32 value) override
    {
        return !failDword && FileRegistryStore::writeDword(root, path, name, value);
    }
    bool writeString(RegistryRoot root, const QString& path, const QString& name,
                     const QString& text) override
    {
        return !failString && FileRegistryStore::writeString(root, path, name, text);
    }
};

// Member order matters here. m_store is built from m_dir's path and m_settings holds m_store, and
// each is declared after the member it uses.
class RegistrySettingsTest : public ::testing::Test
{
protected:
    // Writes a model's Flag directly. An ASSERT_TRUE inside this void helper ends only the helper
    // on failure; the calling test goes on.
    void givenFlag(quint32 flag)
    {
        ASSERT_TRUE(m_store.createKey(LM, kModelKey));
        ASSERT_TRUE(m_store.writeDword(LM, kModelKey, kFlag, flag));
    }
    // Stores a path value under the model key directly, bypassing WriteFileChoice, so the Flag
    // stays as the test set it.
    void givenPath(const char* name, const QString& path)
    {
        ASSERT_TRUE(m_store.createKey(LM, kModelKey));
        ASSERT_TRUE(m_store.writeString(LM, kModelKey, QString::fromLatin1(name), path));
    }
    // Raw reads of what reached the store. They give nullopt when the value is absent.
    std::optional<quint32> flag() const { return m_store.readDword(LM, kModelKey, kFlag); }
    std::optional<QString> stored(const char* name) const
    {
        return m_store.readString(LM, kModelKey, QString::fromLatin1(name));
    }

    // The folder and everything written into it are removed when the fixture ends.
    QTemporaryDir m_dir;
    SwitchableStore m_store{m_dir.path()};
    RegistrySettings m_settings{m_store};
};

} // namespace

// Each case builds a fresh store in its own folder, so one case's Flag cannot carry over to the
// next. The fixture's store is not used here.
TEST_F(RegistrySettingsTest, WriteFileChoiceSetsTheFlagBitOfItsKindOnly)
{
    const struct
    {
        // The Flag before the write, or nullopt when the model key does not exist yet.
        std::optional<quint32> before;
        AdjustmentKind kind;
        // True sets the kind's bit and false clears it.
        bool inForce;
        quint32 after;
        const char* valueName;
    } cases[] = {
        // A model without "Flag" gets 0 first, then the bit of the kind.
        {std::nullopt, AdjustmentKind::Ton, true, 1, "TonFN"},
        {std::nullopt, AdjustmentKind::Ton, false, 0, "TonFN"},
        {std::nullopt, AdjustmentKind::Cal, true, 2, "CalFN"},
        {std::nullopt, AdjustmentKind::Gap, true, 0, "GapFN"},
        {std::nullopt, AdjustmentKind::Cmb, false, 0, "CmbFN"},
        // Other bits are kept as found.
        {0xF0, AdjustmentKind::Ton, true, 0xF1, "TonFN"},
        {0xF3, AdjustmentKind::Ton, false, 0xF2, "TonFN"},
        {0xF1, AdjustmentKind::Cal, true, 0xF3, "CalFN"},
        {0xF3, AdjustmentKind::Cal, false, 0xF1, "CalFN"},
        {0xFFFFFFFF, AdjustmentKind::Ton, false, 0xFFFFFFFE, "TonFN"},
        // Gray tone and setting files leave the flag alone, whatever the switch.
        {0x5, AdjustmentKind::Gap, false, 0x5, "GapFN"},
        {0x6, AdjustmentKind::Cmb, true, 0x6, "CmbFN"},
    };
    // Traced cases: with 0xF3 before and Ton off, bit 0 is cleared, giving 0xF3 & ~1 = 0xF2. With
    // 0xF1 before and Cal on, bit 1 is set, giving 0xF1 | 2 = 0xF3. Gap and Cmb write their path
    // but leave the Flag as found, or 0 when it was absent.
    for (const auto& c : cases) {
        // 0xDEAD only stands in the trace message for a missing Flag.
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " on " << c.inForce
                                        << " before " << c.before.value_or(0xDEAD));
        QTemporaryDir dir;
        FileRegistryStore store(dir.path());
        if (c.before) {
            ASSERT_TRUE(store.createKey(LM, kModelKey));
            ASSERT_TRUE(store.writeDword(LM, kModelKey, kFlag, *c.before));
        }
        // A space and a non-ASCII letter check that the string value comes back unchanged.
        const QString path = QStringLiteral("/work/CMB/Mate ñ.cmb");
        // Every case expects true, including the ones that take a file out of force, because the
        // path is still stored.
        EXPECT_TRUE(RegistrySettings(store).WriteFileChoice(kModel, c.kind, c.inForce, path));
        EXPECT_EQ(store.readDword(LM, kModelKey, kFlag), c.after);
        EXPECT_EQ(store.readString(LM, kModelKey, QString::fromLatin1(c.valueName)), path);
    }
}

// The paths are set once. Each case rewrites only the Flag on the shared store, so every case sees
// all four paths.
TEST_F(RegistrySettingsTest, ReadFileChoiceHonoursTheFlagForTonAndCalOnly)
{
    givenPath("CalFN", QStringLiteral("/c.cal"));
    givenPath("TonFN", QStringLiteral("/t.ton"));
    givenPath("GapFN", QStringLiteral("/g.gap"));
    givenPath("CmbFN", QStringLiteral("/s.cmb"));
    // Ton needs bit 0 and Cal needs bit 1. In 0xFC both bits are clear, so Ton reads nothing even
    // though other bits are set. Gap and Cmb return their path even with a Flag of 0.
    const struct
    {
        std::optional<quint32> flag;
        AdjustmentKind kind;
        std::optional<QString> expected;
    } cases[] = {
        {1, AdjustmentKind::Ton, QStringLiteral("/t.ton")},
        {1, AdjustmentKind::Cal, std::nullopt},
        {2, AdjustmentKind::Ton, std::nullopt},
        {2, AdjustmentKind::Cal, QStringLiteral("/c.cal")},
        {0xFC, AdjustmentKind::Ton, std::nullopt},
        {0, AdjustmentKind::Gap, QStringLiteral("/g.gap")},
        {0, AdjustmentKind::Cmb, QStringLiteral("/s.cmb")},
        // Without "Flag" nothing is readable, not even the kinds that ignore it.
        {std::nullopt, AdjustmentKind::Gap, std::nullopt},
        {std::nullopt, AdjustmentKind::Ton, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "flag " << c.flag.value_or(0xDEAD) << " kind " << int(c.kind));
        // For the absent case the Flag is replaced by a string value. A Flag of the wrong type
        // then counts as missing, so even Gap reads nothing.
        if (c.flag)
            givenFlag(*c.flag);
        else
            ASSERT_TRUE(m_store.writeString(LM, kModelKey, kFlag, QStringLiteral("not a dword")));
        EXPECT_EQ(m_settings.ReadFileChoice(kModel, c.kind), c.expected);
    }
    // A model with no key at all reads nothing.
    EXPECT_EQ(m_settings.ReadFileChoice(QStringLiteral("Lumen 9000"), AdjustmentKind::Gap),
              std::nullopt);
}

// Switching Ton off with an empty path stores that empty path and clears the bit, so the earlier
// path is gone.
TEST_F(RegistrySettingsTest, PickingNoSettingsTakesTheGrayBalanceFileOutOfForce)
{
    ASSERT_TRUE(m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true,
                                           QStringLiteral("/RGB/Mate.ton")));
    ASSERT_EQ(m_settings.ReadFileChoice(kModel, AdjustmentKind::Ton),
              QStringLiteral("/RGB/Mate.ton"));

    ASSERT_TRUE(m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, false, QString()));
    EXPECT_EQ(flag(), 0u);
    EXPECT_EQ(stored("TonFN"), QString());
    EXPECT_EQ(m_settings.ReadFileChoice(kModel, AdjustmentKind::Ton), std::nullopt);
}

// WriteFileChoice without a path argument changes only the bit and keeps the stored path, so
// switching back on restores the earlier file.
TEST_F(RegistrySettingsTest, PrintActionsWithoutAPathSwitchOnlyTheFlag)
{
    ASSERT_TRUE(m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true,
                                           QStringLiteral("/RGB/Mate.ton")));
    ASSERT_TRUE(m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, false));
    EXPECT_EQ(flag(), 0u);
    EXPECT_EQ(stored("TonFN"), QStringLiteral("/RGB/Mate.ton"));
    EXPECT_EQ(m_settings.ReadFileChoice(kModel, AdjustmentKind::Ton), std::nullopt);

    ASSERT_TRUE(m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true));
    EXPECT_EQ(m_settings.ReadFileChoice(kModel, AdjustmentKind::Ton),
              QStringLiteral("/RGB/Mate.ton"));
}

// Kinds outside the enumeration (4 and -1) and an empty model are refused before any key is
// created. The parent key staying absent shows that nothing was written.
TEST_F(RegistrySettingsTest, RefusesWhatIsNoKindOrNoModelWithoutWritingAnything)
{
    const struct
    {
        QString model;
        int kind;
    } cases[] = {{kModel, 4}, {kModel, -1}, {QString(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The cast gives values that no enumerator names, and the test expects WriteFileChoice to
        // refuse them.
        const auto kind = static_cast<AdjustmentKind>(c.kind);
        EXPECT_FALSE(m_settings.WriteFileChoice(c.model, kind, true, QStringLiteral("/x")));
        EXPECT_EQ(m_settings.ReadFileChoice(c.model, kind), std::nullopt);
        EXPECT_FALSE(m_store.openKey(LM, kRootKey));
    }
}

// A write goes in this order: key, then Flag, then path. Each switch shows the sequence stopping
// at its own step, with the earlier steps' results left in the store.
TEST_F(RegistrySettingsTest, AFailedStoreStopsWhereItFailed)
{
    m_store.failCreate = true;
    EXPECT_FALSE(
        m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true, QStringLiteral("/a")));
    // With key creation failing, not even the model key exists.
    EXPECT_FALSE(m_store.openKey(LM, kModelKey));

    m_store.failCreate = false;
    m_store.failDword = true;
    EXPECT_FALSE(
        m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true, QStringLiteral("/a")));
    // When the key is created but the Flag write fails, no path is stored either, so the path
    // write comes after the Flag.
    EXPECT_EQ(flag(), std::nullopt);
    EXPECT_EQ(stored("TonFN"), std::nullopt);

    // The path store fails after the flag is already written.
    m_store.failDword = false;
    m_store.failString = true;
    EXPECT_FALSE(
        m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true, QStringLiteral("/a")));
    // The Flag is 1 (bit 0 for Ton on a new key) while the path is missing: a failed path write
    // leaves the Flag already changed.
    EXPECT_EQ(flag(), 1u);
    EXPECT_EQ(stored("TonFN"), std::nullopt);
}

// The texts are fixed strings under ErrorCode in the machine root. E0001 and E1001 share one text,
// and every text ends with the same advice.
TEST_F(RegistrySettingsTest, WritesTheDriversErrorTexts)
{
    ASSERT_TRUE(m_settings.WriteErrorTexts());
    const QString advice = QStringLiteral("\nNo hay ningún efecto para esta impresión. ¿Quiere "
                                          "ejecutar NALVO Corvanta y confirmar el archivo ? ");
    const QString invalid =
        QStringLiteral("Archivo seleccionado no válido para el ajuste de color.");
    const struct
    {
        const char* name;
        QString text;
    } cases[] = {
        {"E0001", invalid + advice},
        {"E0101", QStringLiteral("Archivo de la tabla de ajustes RGB no válido. ") + advice},
        {"E1001", invalid + advice},
        {"E1002", QStringLiteral("No coincide la versión del archivo.") + advice},
    };
    const QString key = kRootKey + QStringLiteral("\\ErrorCode");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_store.readString(LM, key, QString::fromLatin1(c.name)), c.text);
    }
}

// Failed string writes are ignored. Only failing to create or open the key makes WriteErrorTexts
// fail.
TEST_F(RegistrySettingsTest, ErrorTextsFailOnlyWhenTheirKeyCannotBeOpened)
{
    m_store.failString = true;
    EXPECT_TRUE(m_settings.WriteErrorTexts());
    m_store.failCreate = true;
    EXPECT_FALSE(m_settings.WriteErrorTexts());
}

// Texts stored as they are need no write: a store the user may read but not
// write does not keep the program from starting.
TEST_F(RegistrySettingsTest, StoredErrorTextsAreNotWrittenAgain)
{
    // Once the texts are stored, a second call succeeds even with key creation and string writes
    // both failing, so stored texts are compared before anything is written.
    ASSERT_TRUE(m_settings.WriteErrorTexts());
    m_store.failCreate = true;
    m_store.failString = true;
    EXPECT_TRUE(m_settings.WriteErrorTexts());
    m_store.failCreate = false;
    m_store.failString = false;
    const QString key = kRootKey + QStringLiteral("\\ErrorCode");
    // Changing one text by hand makes a write necessary again, so a failing key creation now fails
    // the call.
    ASSERT_TRUE(m_store.writeString(LM, key, QStringLiteral("E1002"), QStringLiteral("old")));
    m_store.failCreate = true;
    EXPECT_FALSE(m_settings.WriteErrorTexts());
}

// A missing root key and a missing value both read 65535. Otherwise the low 16 bits of the DWORD
// are returned, so 0x10001 reads 1 and 0xFFFF0000 reads 0.
TEST_F(RegistrySettingsTest, QuitAttentionFlagReadsItsLow16BitsOr65535)
{
    EXPECT_EQ(m_settings.ReadQuitAttentionFlag(), 65535);
    ASSERT_TRUE(m_store.createKey(CU, kRootKey));
    EXPECT_EQ(m_settings.ReadQuitAttentionFlag(), 65535);

    const struct
    {
        quint32 stored;
        int read;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}, {0x10001, 1}, {0xFFFF0000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(
            m_store.writeDword(CU, kRootKey, QStringLiteral("QuitAttentionFlag"), c.stored));
        EXPECT_EQ(m_settings.ReadQuitAttentionFlag(), c.read);
    }
}

// The flag goes to the user root only. A failed key creation makes the call return false.
TEST_F(RegistrySettingsTest, SetQuitAttentionFlagStoresOne)
{
    m_store.failCreate = true;
    EXPECT_FALSE(m_settings.SetQuitAttentionFlag());
    m_store.failCreate = false;
    ASSERT_TRUE(m_settings.SetQuitAttentionFlag());
    EXPECT_EQ(m_store.readDword(CU, kRootKey, QStringLiteral("QuitAttentionFlag")), 1u);
    EXPECT_EQ(m_store.readDword(LM, kRootKey, QStringLiteral("QuitAttentionFlag")), std::nullopt)
        << "one user's choice reached the machine's settings";
    EXPECT_EQ(m_settings.ReadQuitAttentionFlag(), 1);
}

// The Device value holds the printer name followed by other fields after commas, and only the text
// before the first comma is returned. A missing key gives nullopt, while an empty Device, or one
// starting with a comma, gives an empty string.
TEST_F(RegistrySettingsTest, DefaultPrinterIsTheDeviceTextBeforeTheFirstComma)
{
    EXPECT_EQ(m_settings.ReadDefaultPrinter(), std::nullopt);
    const QString deviceKey =
        QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows");
    ASSERT_TRUE(m_store.createKey(RegistryRoot::CurrentUser, deviceKey));
    const struct
    {
        const char* device;
        const char* name;
    } cases[] = {
        {"Printer A,winspool,Ne00:", "Printer A"},
        {"Lumen 9000 (oficina),Lumen,ipp://host:631/printers/a,b", "Lumen 9000 (oficina)"},
        {"Solo", "Solo"},
        {",winspool,Ne00:", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        ASSERT_TRUE(m_store.writeString(RegistryRoot::CurrentUser, deviceKey,
                                        QStringLiteral("Device"), QString::fromUtf8(c.device)));
        EXPECT_EQ(m_settings.ReadDefaultPrinter(), QString::fromUtf8(c.name));
    }
}

// A FileRegistryStore built without a folder uses the folder named by the environment variable.
// The variable is put back afterwards so later tests see it as before.
TEST(RegistrySettingsStore, TheProgramsStoreIsTheFolderNamedByTheEnvironment)
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("QUILLMERE_REGISTRY_DIR");
    qputenv("QUILLMERE_REGISTRY_DIR", QFile::encodeName(dir.path()));
    FileRegistryStore programStore;
    EXPECT_TRUE(RegistrySettings(programStore).SetQuitAttentionFlag());
    EXPECT_EQ(
        FileRegistryStore(dir.path()).readDword(CU, kRootKey, QStringLiteral("QuitAttentionFlag")),
        1u);
    // isNull, unlike isEmpty, tells an unset variable from one set to empty, so the earlier state
    // is restored exactly.
    if (saved.isNull())
        qunsetenv("QUILLMERE_REGISTRY_DIR");
    else
        qputenv("QUILLMERE_REGISTRY_DIR", saved);
}
