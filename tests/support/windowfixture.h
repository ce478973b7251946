#pragma once

// The main window as the window tests drive it: its document and
// controllers within reach, a prompter that answers as the test says, and
// the steps that every such test starts with.

#include <QTest>

#include "model/design.h"
#include "presetprompter.h"
#include "ui/document/designdocument.h"
#include "ui/document/documentcontroller.h"
#include "ui/editing/designhistory.h"
#include "ui/editing/editingcontroller.h"
#include "ui/editing/measurementconversion.h"
#include "ui/layers/layercontroller.h"
#include "ui/layers/layerpatterncontroller.h"
#include "ui/layers/layerrow.h"
#include "ui/mainwindow.h"
#include "ui/output/outputcontroller.h"
#include "ui/shop/plancontroller.h"
#include "ui/shop/shopcontroller.h"

struct WindowFixture
{
    PresetPrompter prompter;
    MainWindow window {&prompter};

    DesignDocument& document() { return window.document(); }

    // The design in the window after one completed run; false when the run failed.
    bool show(const Design& design)
    {
        window.document().setDesign(design);
        return window.document().regenerate();
    }

    // The window as a user meets it: shown and active at its start size.
    bool showWindow()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowExposed(&window);
    }
};
