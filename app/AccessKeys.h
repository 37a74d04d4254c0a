#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

namespace calvex {

// The window's access keys. Each caption that leads to a control marks its
// key with "&" before a letter ("&Rename"), in each language its own, and the
// platform underlines that letter; a language written in other letters adds
// the key in brackets ("重命名(&R)").

// The captions that carry a key, translated, in the order the guide names
// them: the actions, the modes, then the labels of the boxes and the journal
// list (each label of its box in every mode that shows it).
QStringList accessKeyCaptions();

// A caption as the platform draws it: without the "&" of its key.
QString shownCaption(const QString& caption);
// A caption as it reads in a sentence: without its "&" or its bracketed key.
QString plainCaption(const QString& caption);

// The key a caption marks (Alt and the letter), empty when it marks none.
QKeySequence accessKey(const QString& caption);

// Each key with the caption of what it reaches, for the guide:
// "Alt+R Rename, Alt+P Preview, ...".
QString accessKeyList();

} // namespace calvex
