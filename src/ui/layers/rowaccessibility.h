#pragma once

class QWidget;
class LayerRowView;

// Assistive tools see every layer row on the content panel, also the rows
// that have no controls: the panel lists the seven controls of each row in
// order, real ones where the row has controls and stand-ins elsewhere that
// tell the same role, name, text and place; focusing or pressing a stand-in
// brings its row into view and acts on the real control.
void makeRowsAccessible(QWidget* panel, LayerRowView* view);
