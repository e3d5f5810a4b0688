// The toolbox and its style dialogs in the real window: the dialogs open on the toolbox's
// commands with their owner-drawn lists, and OK changes the style the chart's symbols use.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "event_loop.h"
#include "main_window.h"
#include "modal_watchdog.h"
#include "platform/testing/test_services.h"
#include "resources/command_ids.h"
#include "resources/tool_style_dialogs.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;
using gui_testing::VisitNextModal;
using gui_testing::WaitFor;

QComboBox* Combo(QWidget* dialog, int id) {
    return dialog->findChild<QComboBox*>(QStringLiteral("control%1").arg(id));
}

void Press(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
}

class ToolboxWindowTest : public ::testing::Test {
  protected:
    ToolboxWindowTest() {
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.home = "/nonexistent-home";
        window = std::make_unique<KorvaneMainWindow>(setup);
        window->resize(1280, 1000);
        window->show();
        EXPECT_TRUE(WaitFor([&] { return window->toolbox()->isVisible(); }));
        Settle();
    }
    AppState& app() { return window->state(); }
    // Sends the toolbox's command and lets `visit` drive the dialog it opens.
    void Send(int id, std::function<void(QWidget*)> visit) {
        gui_testing::ModalWatchdog watchdog;
        // With KORVANE_DIALOG_SHOTS set to a directory, each dialog is saved there as a picture
        // named by its caption.
        VisitNextModal([visit](QWidget* dialog) {
            const QString dir = qEnvironmentVariable("KORVANE_DIALOG_SHOTS");
            if (!dir.isEmpty()) dialog->grab().save(dir + "/" + dialog->windowTitle() + ".png");
            visit(dialog);
        });
        window->onCommand(id);
        Settle();
    }

    platform::testing::MemorySettings settings;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(ToolboxWindowTest, SymbolDialogChangesTheStyleOnOk) {
    app().view.tools.SelectedSymbol = 5;
    Send(kCmdSymbolStyle, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Symbol Options");
        QComboBox* type = Combo(dialog, symsel_dialog::kType);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->count(), symsel_dialog::kTypes);
        type->setCurrentIndex(30);
        Press(dialog, "OK");
    });
    EXPECT_EQ(app().format.Tool_Sym_Type[5], 30);
    EXPECT_TRUE(app().files.bNeedSaveTemplate);
    EXPECT_FALSE(app().view.bChildWindow);
}

TEST_F(ToolboxWindowTest, ConnectorDialogsOpenWithTheirLists) {
    app().view.tools.SelectedConn = 1;
    Send(kCmdConnectorStyle, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Connector Options");
        ASSERT_NE(Combo(dialog, connsel_dialog::kType), nullptr);
        Combo(dialog, connsel_dialog::kLinePattern)->setCurrentIndex(2);
        Press(dialog, "OK");
    });
    EXPECT_EQ(app().format.Tool_Conn_LinePatt[1], 2);
    Send(kCmdTaskLinkStyle, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Vertical Connector Options");
        Combo(dialog, connsel_dialog::kLineColour)->setCurrentIndex(4);
        Press(dialog, "Cancel");
    });
    EXPECT_EQ(app().format.Tool_Vconn_Color[0], 13);
}

}  // namespace
}  // namespace korvane
