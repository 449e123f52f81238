#pragma once

// A setting file (".cmb", 192 bytes): the pair of a gray balance file and a
// gray tone file meant to be used together, with a comment. Names are stored
// with their extensions; finding the named files is left to the file lists.
//
// Layout: 0..31 gray balance file name (all zero for none), 32..63 gray tone
// file name, 64..191 comment; each zero-padded, a full field has no zero.

#include "files/record_file.h"

class SettingFile : public RecordFile
{
public:
    static constexpr std::size_t kSize = 192;
    static constexpr std::size_t kNameSize = 32;
    static constexpr std::size_t kCommentSize = 128;

    SettingFile();

    // Clears the whole record, then stores the three texts; each is cut to its
    // field.
    void setFields(QStringView grayBalanceName, QStringView grayToneName, QStringView comment);

    QString grayBalanceName() const;
    QString grayToneName() const;
    QString comment() const;
};
