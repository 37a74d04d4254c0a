#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace calvex {

// The worklist, items 0 to lastIndex(): for each item its full path, its
// folder (ending with "/"), its name and its proposed name, in four parallel
// lists that are always of one length: whatever builds or changes a worklist
// goes through this type, which keeps them so.
// A value: a copy shares the lists' data with the original (Qt's implicit
// sharing) until either is written, so that handing it on costs no copy of
// the texts.
class Worklist {
public:
    // Names one state of one worklist's lists, for what was worked out from
    // them (the paths a preview built, say) to be known for theirs later: a
    // worklist made (or copied) takes a token no other holds, each change
    // through this type a new one, and a move hands the token on with the
    // lists.
    struct Token {
        quint64 worklist = 0; // given out once, to one worklist
        quint64 changes = 0;  // the changes made to it since
        friend bool operator==(const Token&, const Token&) = default;
    };

    Worklist() : m_token{newWorklist(), 0} {}
    // The four lists as given, each cut to the length of the shortest, so
    // that every item has all four texts.
    Worklist(QStringList fullPaths, QStringList folders, QStringList names, QStringList newNames);

    // Items named by their full paths, each split at its last "/" into its
    // folder and its name; each proposed name is the item's name. Items of
    // one folder share one folder string.
    static Worklist fromPaths(QStringList fullPaths);
    // Items given by folder and name, with the names proposed for them; each
    // full path is the folder and the name joined, made in one piece.
    static Worklist fromParts(QStringList folders, QStringList names, QStringList newNames);

    Worklist(const Worklist& other);
    Worklist& operator=(const Worklist& other);
    Worklist(Worklist&& other) noexcept;
    Worklist& operator=(Worklist&& other) noexcept;

    // The token of the lists as they are now (see Token).
    Token token() const { return m_token; }

    qint32 lastIndex() const { return qint32(m_fullPaths.size()) - 1; }
    qint32 count() const { return qint32(m_fullPaths.size()); }
    bool isEmpty() const { return m_fullPaths.isEmpty(); }

    const QStringList& fullPaths() const { return m_fullPaths; }
    const QStringList& folders() const { return m_folders; }
    const QStringList& names() const { return m_names; }
    const QStringList& newNames() const { return m_newNames; }

    void setNewName(qsizetype i, const QString& newName) {
        ++m_token.changes;
        m_newNames[i] = newName;
    }
    // Where item i's file is now, once a run has renamed it.
    void setFullPath(qsizetype i, const QString& path) {
        ++m_token.changes;
        m_fullPaths[i] = path;
    }
    // Splits item i's full path anew into its folder and its name (see
    // splitPath).
    void splitFullPath(qsizetype i) {
        ++m_token.changes;
        splitPath(m_fullPaths.at(i), m_folders[i], m_names[i]);
    }
    // Puts item order[k] in place k for every k: order holds each index of
    // the worklist once. What needs memory is taken first, so that a lack of
    // it leaves the worklist as it was.
    void reorder(const std::vector<qsizetype>& order);

    // Splits path at its last "/": folder gets what comes up to it and the
    // "/" itself (empty without one), name the rest. An empty path leaves
    // both as they are; a part that already holds its text is kept, shared
    // as it is, so that a split that changes nothing allocates nothing.
    static void splitPath(const QString& path, QString& folder, QString& name);

private:
    // A number no worklist was given before.
    static quint64 newWorklist();

    QStringList m_fullPaths;
    QStringList m_folders;
    QStringList m_names;
    QStringList m_newNames;
    Token m_token;
};

} // namespace calvex
