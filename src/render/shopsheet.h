#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/cutlist.h"
#include "model/cuttingplan.h"
#include "model/design.h"
#include "model/evaluation.h"
#include "model/lumber.h"
#include "model/result.h"
#include "model/shopsettings.h"

class QPagedPaintDevice;

// Everything a shop sheet shows comes from these.
struct ShopSheet
{
    QString title; // the file's title; empty for Untitled
    QDate date;
    Design design;
    ShopSettings settings;
    QStringList planLines; // extra lines at the end, none when empty
    // The boards to plan the strips onto; none for the sheet of the buy
    // list alone.
    LumberList lumber;
};

// What a sheet shows that is computed from its design: the design evaluated
// (its figures, and the numbers both pictures are painted from) and its cut
// list. Computed once, before the first page is begun.
struct SheetContent
{
    Evaluation evaluation;
    CutList list; // its steps name the boards when there is a plan
    // The plan onto the sheet's lumber, none without one; why there is none
    // when the lumber list is too large to plan.
    std::optional<CuttingPlan> plan;
    QString planRefusal;
};

// The sheet's content, or the cause when its design does not compute: the
// failures of an evaluation, the too-large board included, and of the cut
// list.
Result<SheetContent> sheetContent(const ShopSheet& sheet);

// Paints the shop sheet on a paged device (a printer or a PDF writer), page
// after page as it needs: the title (or Untitled) and the date; both board
// pictures as vector drawings scaled to the page width, each with its final
// dimensions; the layer table; the strips, blade waste and leftover; the buy
// list with its totals; the cut steps; with a lumber list, a page of the
// cutting diagrams of its boards and their totals; the extra lines. Every text is real
// text. A design that does not compute fails before anything is painted.
Result<Done> paintShopSheet(QPagedPaintDevice& device, const ShopSheet& sheet);
// The same from the sheet's content computed already (a print preview paints
// again and again; the lumber plan is made once).
Result<Done> paintShopSheet(QPagedPaintDevice& device, const ShopSheet& sheet, const SheetContent& content);

// The sheet as a PDF file, written whole or not at all. False with a sentence
// in errorString when the design does not compute (its cause) or the file
// cannot be written ("Cannot write file PATH: CAUSE.").
bool writeShopSheetPdf(const ShopSheet& sheet, const QString& path, QString* errorString);
// The same from the sheet's content computed already: fails only on writing.
bool writeShopSheetPdf(const ShopSheet& sheet, const SheetContent& content, const QString& path, QString* errorString);
