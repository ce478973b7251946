# Precompiled Qt headers. Nearly every file includes a few of Qt's heavy
# headers, and parsing them again for each of some 250 files is most of a
# build's processor time. Three headers are precompiled, one for each set of
# Qt modules a target sees (Core, Gui, Widgets), on the library that first
# sees that set; every other target shares the one of its set, so that each
# is compiled once per build tree. A target sharing a header must be compiled
# with the same options and macros as its owner, which gcc checks: a header it
# cannot use is a warning (-Winvalid-pch), an error with LAMELLATOR_WERROR.
# The sources still include what they use: clang-tidy reads them without the
# precompiled header (scripts/check-style.sh), and so would miss none.
# Off unless asked for (scripts/test.sh and the stages after it turn it on),
# so that a developer's clang-tidy -p build reads plain compile commands.
option(LAMELLATOR_PCH "Precompile the Qt headers most files include" OFF)
if(LAMELLATOR_FUZZ)
    # The fuzz build instruments its libraries unlike its target.
    set(LAMELLATOR_PCH OFF)
endif()

set(LAMELLATOR_PCH_CORE
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QMap> <QObject> <QRegularExpression> <QString> <QStringList> <QVariant>
    <algorithm> <functional> <memory> <optional> <vector>)
set(LAMELLATOR_PCH_GUI ${LAMELLATOR_PCH_CORE}
    <QColor> <QFont> <QImage> <QPainter> <QPixmap>)
set(LAMELLATOR_PCH_WIDGETS ${LAMELLATOR_PCH_GUI}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
    <QGroupBox> <QLabel> <QLineEdit> <QMenu> <QPushButton> <QScrollBar>
    <QVBoxLayout> <QWidget>)

# The library that owns the header of each set.
set(LAMELLATOR_PCH_OWNER_CORE lamellator_model)
set(LAMELLATOR_PCH_OWNER_GUI lamellator_render)
set(LAMELLATOR_PCH_OWNER_WIDGETS lamellator_ui)

# lamellator_precompile(TARGET CORE|GUI|WIDGETS): TARGET owns the set's header
# when it is the set's owner, and shares the owner's otherwise.
function(lamellator_precompile target set)
    if(NOT LAMELLATOR_PCH)
        return()
    endif()
    if(target STREQUAL LAMELLATOR_PCH_OWNER_${set})
        target_precompile_headers(${target} PRIVATE ${LAMELLATOR_PCH_${set}})
    else()
        target_precompile_headers(${target} REUSE_FROM ${LAMELLATOR_PCH_OWNER_${set}})
    endif()
endfunction()
