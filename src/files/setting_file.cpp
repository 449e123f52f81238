/*
 * Maps the three text fields of the 192-byte setting record onto RecordFile's text accessors at
 * the fixed offsets 0, 32 and 64.
 */
#include "files/setting_file.h"

namespace {
constexpr std::size_t kBalanceNameAt = 0;
constexpr std::size_t kToneNameAt = 32;
constexpr std::size_t kCommentAt = 64;
} // namespace

SettingFile::SettingFile() : RecordFile(kSize) {}

void SettingFile::setFields(QStringView grayBalanceName, QStringView grayToneName,
                            QStringView comment)
{
    clearAll();
    // Names may fill all 32 bytes with no terminator kept, so a 32-character name reads back
    // whole.
    setTextAt(kBalanceNameAt, kNameSize, grayBalanceName, false);
    setTextAt(kToneNameAt, kNameSize, grayToneName, false);
    setTextAt(kCommentAt, kCommentSize, comment, false);
}

QString SettingFile::grayBalanceName() const
{
    return textAt(kBalanceNameAt, kNameSize);
}

QString SettingFile::grayToneName() const
{
    return textAt(kToneNameAt, kNameSize);
}

QString SettingFile::comment() const
{
    return textAt(kCommentAt, kCommentSize);
}
