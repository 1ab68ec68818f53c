#pragma once

#include <QStringList>

class QWidget;

namespace belvane::testing {

// Every visible text of window that does not fit the room its widget gives it, one line
// each ("LocalDateLabel: 'Wednesday, ...' needs 182 px, has 169"). Looks at labels
// (single-line and word-wrapped), buttons, check and option boxes, group box titles, tab
// captions, the text of time fields and the captions of a menu bar. An empty list means
// nothing is clipped or elided.
QStringList clippedTexts(const QWidget *window);

} // namespace belvane::testing
