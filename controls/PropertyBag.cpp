/*
 * Holds settings as an ordered list of key/value pairs. The constructor, read, write and contains
 * all find a key through indexOf, a linear scan that ignores case. When write is given a value
 * that matches its default, it removes the entry, so only changed settings are stored.
 */
#include "controls/PropertyBag.h"

#include <QStringList>

namespace calvex {

namespace {

// Floats are compared as the 32-bit values that the controls hold, so that a
// default of 50 is recognised whether it arrives as a float or a double.
bool sameValue(const QVariant& a, const QVariant& b) {
    // Short counts as a number, so a 16-bit count of 1 matches an int or float default of 1.
    const auto isNumber = [](const QVariant& v) {
        switch (v.typeId()) {
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::LongLong:
            return true;
        default:
            return false;
        }
    };
    if (isNumber(a) && isNumber(b))
        return a.toFloat() == b.toFloat();
    return a == b;
}

} // namespace

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries) {
    for (const auto& [key, value] : entries) {
        // A key given twice, in any case, keeps its first spelling and place but takes the later
        // value.
        const qsizetype i = indexOf(key);
        if (i >= 0)
            m_entries[i].second = value;
        else
            m_entries.append({key, value});
    }
}

qsizetype PropertyBag::indexOf(const QString& key) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const {
    const qsizetype i = indexOf(key);
    return i >= 0 ? m_entries.at(i).second : defaultValue;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    const qsizetype i = indexOf(key);
    // Writing the default drops the key, so count falls and a later read returns the default; for
    // an absent key nothing is added.
    if (sameValue(value, defaultValue)) {
        if (i >= 0)
            m_entries.removeAt(i);
    } else if (i >= 0) {
        m_entries[i].second = value;
    } else {
        m_entries.append({key, value});
    }
}

QStringList PropertyBag::keys() const {
    QStringList out;
    for (const auto& entry : m_entries)
        out.append(entry.first);
    return out;
}

} // namespace calvex
