#pragma once

#include <QString>
#include <QStringView>

// The text with every character that a message box or a terminal cannot show
// as itself written as an escape: "\r", "\t", "\x1b", "\u200e" and the like,
// so that a stray control character in a value or a file name is seen and
// cannot move the cursor or recolour a terminal. Line feeds stay when
// keepLineFeeds is set (a message's own line breaks).
[[nodiscard]] QString printable(QStringView text, bool keepLineFeeds = false);
