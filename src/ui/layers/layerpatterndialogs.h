#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QSpinBox;

// Layers > Repeat Layers...: rows first to last repeated a number of times
// more, the copies after the last row. OK hands the three numbers to the
// command; the dialog closes only when the command took them.
class RepeatLayersDialog : public QDialog
{
    Q_OBJECT

public:
    // True when the layers were repeated; false keeps the dialog open.
    using Apply = std::function<bool(int first, int last, int times)>;

    RepeatLayersDialog(int layerCount, Apply apply, QWidget* parent = nullptr);
    void accept() override;

private:
    QSpinBox* m_first = nullptr;
    QSpinBox* m_last = nullptr;
    QSpinBox* m_times = nullptr;
    Apply m_apply;
};

// Layers > Set All Widths...: one width for every layer.
class SetAllWidthsDialog : public QDialog
{
    Q_OBJECT

public:
    // True when the widths were set; false keeps the dialog open as typed.
    using Apply = std::function<bool(const QString& width)>;

    SetAllWidthsDialog(const QString& width, Apply apply, QWidget* parent = nullptr);
    void accept() override;

private:
    QLineEdit* m_width = nullptr;
    Apply m_apply;
};
