#pragma once

// A fresh working folder for one test: while it lives the process's current
// folder is a temporary folder, which holds the test's adjustment files and
// its own registry store.

#include "files/list_control.h"
#include "platform/file_registry_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

class WorkFolder
{
public:
    WorkFolder() { QDir::setCurrent(m_dir.path()); }
    ~WorkFolder() { QDir::setCurrent(m_previous); }

    QString path(const QString& relative) const { return m_dir.path() + u'/' + relative; }

    // Writes `bytes` as the file `relative`, making its folders first.
    void write(const QString& relative, const QByteArray& bytes) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString& relative) const { return QFileInfo(path(relative)).isFile(); }

    // Every name in a folder, hidden ones included, sorted.
    QStringList namesIn(const QString& relative) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    FileRegistryStore& registry() { return m_registry; }

private:
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_dir;
    FileRegistryStore m_registry{m_dir.path() + "/registry"};
};

// A ListControl over a plain vector, standing in for a drop-down list.
class MemoryList : public ListControl
{
public:
    int count() const override { return int(m_items.size()); }
    QString text(int index) const override
    {
        return index >= 0 && index < count() ? m_items[std::size_t(index)] : QString();
    }
    void clear() override
    {
        m_items.clear();
        m_current = -1;
    }
    void insertAt(int index, const QString& text) override
    {
        index = std::clamp(index, 0, count());
        m_items.insert(m_items.begin() + index, text);
        if (m_current >= index)
            ++m_current;
    }
    void removeAt(int index) override
    {
        if (index < 0 || index >= count())
            return;
        m_items.erase(m_items.begin() + index);
        if (m_current == index)
            m_current = -1;
        else if (m_current > index)
            --m_current;
    }
    int currentIndex() const override { return m_current; }
    void setCurrentIndex(int index) override
    {
        m_current = index >= 0 && index < count() ? index : -1;
    }

    QStringList items() const { return QStringList(m_items.begin(), m_items.end()); }
    QString currentText() const { return text(m_current); }

private:
    std::vector<QString> m_items;
    int m_current = -1;
};
