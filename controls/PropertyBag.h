#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace calvex {

// The owner's store of a control's design settings: named values whose keys
// match without regard to case. A value equal to its default is never kept,
// and a key that is absent reads as its default.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

    QVariant read(const QString& key, const QVariant& defaultValue) const;
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype count() const { return m_entries.size(); }
    // The keys in the order in which they were first written.
    QStringList keys() const;

private:
    qsizetype indexOf(const QString& key) const;
    QList<std::pair<QString, QVariant>> m_entries;
};

} // namespace calvex
