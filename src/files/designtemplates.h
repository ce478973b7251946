#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The starting designs installed with the program, which File > New from
// Template... offers: real design files in one folder, with an index file
// that gives their order and their shown names.
struct DesignTemplate
{
    QString name; // as the gallery shows it
    QString path; // the design file
};

// The index in a template folder: one template a line, its file name, a
// blank, then its shown name ("brick.lmt Brick"); blank lines and lines
// opening with "#" say nothing.
inline const QString templateIndexName = QStringLiteral("index.txt");

// Where the templates may be, in the order they are looked for: beside the
// program as it is installed (../share/lamellator/templates from its
// folder), the copy a build tree makes, then lamellator/templates in each
// of the user's and the system's data folders.
QStringList templateFolderCandidates();

// The first of them that exists; empty when none does.
QString templateFolder();

// The templates of a folder: those its index names, in its order, that are
// there as regular files, then any other design file in the folder by file
// name, named after it. Empty for a folder without any.
QList<DesignTemplate> designTemplates(const QString& folder);

// The shown name of a template the index does not name: its file name
// without ".lmt", with "-" and "_" as blanks and its first letter
// capitalised ("small-serving-board.lmt" is "Small serving board").
QString templateNameOf(const QString& fileName);
