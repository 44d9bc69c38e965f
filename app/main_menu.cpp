/*
 * Builds the window's menu bar, where each item is a QAction that carries an object name and whose
 * signal calls a TForm1 handler. Menus that open run a handler first through aboutToShow, so what
 * they offer is current. EnabledMirror makes an action follow a widget's enabled state by watching
 * that widget's events. The bar, its menus and actions are owned by the form through Qt parents,
 * and each mirror by its action.
 */
#include "app/main_menu.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"

namespace keycard {

namespace {

// The menu is the connection's context, so the connection ends when the menu is destroyed. The
// action is returned so callers can chain setShortcut onto it.
template <class Handler>
QAction* AddAction(QMenu* menu, const char* name, const QString& text, Handler handler) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromUtf8(name));
    QObject::connect(action, &QAction::triggered, menu, handler);
    return action;
}

// Mirrors a widget's enabled state, which has no signal of its own, on an action.
class EnabledMirror : public QObject {
public:
    // Parenting to the action deletes the mirror with it. The current state is copied at once
    // because the filter only sees later changes.
    EnabledMirror(QAction* action, QWidget* widget) : QObject(action), action_(action) {
        widget->installEventFilter(this);
        action->setEnabled(widget->isEnabled());
    }

protected:
    // Returning false lets the widget still receive every event, this one included.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) action_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }

private:
    QAction* action_;
};

}  // namespace

// The mirror is owned by the action, so nothing needs to keep the pointer.
void JoinEnabled(QAction* action, QWidget* widget) { new EnabledMirror(action, widget); }

QMenuBar* BuildMainMenu(TForm1* form) {
    auto* bar = new QMenuBar(form);
    bar->setObjectName(QStringLiteral("MainMenu"));

    QMenu* file = bar->addMenu(TForm1::tr("文件(&F)"));
    file->setObjectName(QStringLiteral("menuFile"));
    AddAction(file, "actOpen", TForm1::tr("打开(&O)…"), [form] { form->OpenClick(); })->setShortcut(QKeySequence::Open);
    // Enabled while the save button is (JoinEnabled).
    QAction* save = AddAction(file, "actSave", TForm1::tr("保存(&S)"), [form] { form->btSaveClick(); });
    save->setShortcut(QKeySequence::Save);
    // Starts disabled; TForm1's constructor joins it to btSave, and from then on it follows that
    // button.
    save->setEnabled(false);
    AddAction(file, "actSaveAs", TForm1::tr("另存为(&A)…"), [form] { form->SaveAsClick(); })
        ->setShortcut(QKeySequence::SaveAs);
    AddAction(file, "actImport", TForm1::tr("导入(&I)…"), [form] { form->ImportClick(); });
    AddAction(file, "actRestoreBackup", TForm1::tr("恢复备份(&R)…"), [form] { form->RestoreBackupClick(); });
    // Versions another program kept meanwhile are offered too.
    QObject::connect(file, &QMenu::aboutToShow, form, [form] { form->UpdateFileActions(); });
    file->addSeparator();
    AddAction(file, "actQuit", TForm1::tr("退出(&X)"), [form] { form->close(); })->setShortcut(QKeySequence::Quit);

    QMenu* edit = bar->addMenu(TForm1::tr("编辑(&E)"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    // Named and enabled by the table's history (TableUndo::Drive).
    AddAction(edit, "actUndo", TForm1::tr("撤销(&U)"), [form] { form->UndoClick(); })->setShortcut(QKeySequence::Undo);
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    AddAction(edit, "actRedo", TForm1::tr("重做(&R)"), [form] { form->RedoClick(); })
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // An edit still in the column becomes the step the menu offers to undo.
    QObject::connect(edit, &QMenu::aboutToShow, form, [form] { form->menuEditPopup(); });
    edit->addSeparator();
    AddAction(edit, "actFind", TForm1::tr("查找(&F)"), [form] { form->FindClick(); })->setShortcut(QKeySequence::Find);

    QMenu* view = bar->addMenu(TForm1::tr("视图(&V)"));
    view->setObjectName(QStringLiteral("menuView"));
    QAction* keys = view->addAction(TForm1::tr("在命令卡上显示热键(&K)"));
    keys->setObjectName(QStringLiteral("actShowKeys"));
    keys->setCheckable(true);
    keys->setChecked(true);
    // toggled fires on every change of the checked state, a change made by setChecked in code
    // included.
    QObject::connect(keys, &QAction::toggled, form, [form](bool shown) { form->ViewKeysClick(shown); });
    QAction* gamePictures = view->addAction(TForm1::tr("使用游戏图标(&G)"));
    gamePictures->setObjectName(QStringLiteral("actGamePictures"));
    gamePictures->setCheckable(true);
    gamePictures->setChecked(form->gamePicturesShown());
    // triggered is emitted only when the action is activated, not by setChecked, so the setChecked
    // above never calls GamePicturesClick.
    QObject::connect(gamePictures, &QAction::triggered, form, [form](bool on) { form->GamePicturesClick(on); });

    QMenu* tools = bar->addMenu(TForm1::tr("工具(&T)"));
    tools->setObjectName(QStringLiteral("menuTools"));
    QMenu* grid = tools->addMenu(TForm1::tr("网格热键(&G)"));
    grid->setObjectName(QStringLiteral("menuGrid"));
    // QT_TRANSLATE_NOOP only marks each text for translation in the keycard::TForm1 context.
    // TForm1::tr below translates it at run time in that same context.
    const struct {
        const char* action;
        const char* text;
        const char* layout;
    } presets[] = {
        // Chinese menus put the access key in parentheses; English ones mark a letter of the name.
        {"actGridQwerty", QT_TRANSLATE_NOOP("keycard::TForm1", "QWERTY(&Q)"), "qwerty"},
        {"actGridQwertz", QT_TRANSLATE_NOOP("keycard::TForm1", "QWERTZ(&Z)"), "qwertz"},
        {"actGridAzerty", QT_TRANSLATE_NOOP("keycard::TForm1", "AZERTY(&A)"), "azerty"},
    };
    for (const auto& preset : presets) {
        // Each action's lambda captures its own copy of the layout name, for example "qwertz" for
        // actGridQwertz.
        const QString layout = QString::fromUtf8(preset.layout);
        AddAction(grid, preset.action, TForm1::tr(preset.text), [form, layout] { form->GridPresetClick(layout); });
    }
    AddAction(grid, "actGridCustom", TForm1::tr("自定义(&C)…"), [form] { form->GridCustomClick(); });
    AddAction(tools, "actAllClashes", TForm1::tr("全部冲突检查(&K)…"), [form] { form->AllClashesClick(); });

    QMenu* positions = tools->addMenu(TForm1::tr("按钮位置(&P)"));
    positions->setObjectName(QStringLiteral("menuPositions"));
    const struct {
        const char* action;
        const char* text;
        int columns;
        int rows;
        // columns and rows give the offset a move applies. For example, actMoveUp passes (0, -1)
        // to MoveButtonClick.
        QKeyCombination key;
    } moves[] = {
        {"actMoveLeft", QT_TRANSLATE_NOOP("keycard::TForm1", "左移(&L)"), -1, 0, Qt::CTRL | Qt::Key_Left},
        {"actMoveRight", QT_TRANSLATE_NOOP("keycard::TForm1", "右移(&R)"), 1, 0, Qt::CTRL | Qt::Key_Right},
        {"actMoveUp", QT_TRANSLATE_NOOP("keycard::TForm1", "上移(&U)"), 0, -1, Qt::CTRL | Qt::Key_Up},
        {"actMoveDown", QT_TRANSLATE_NOOP("keycard::TForm1", "下移(&D)"), 0, 1, Qt::CTRL | Qt::Key_Down},
    };
    for (const auto& move : moves) {
        // Plain int copies let the lambda capture values rather than the loop variable move, which
        // goes out of scope after each pass.
        const int columns = move.columns;
        const int rows = move.rows;
        AddAction(positions, move.action, TForm1::tr(move.text), [form, columns, rows] {
            form->MoveButtonClick(columns, rows);
        })->setShortcut(QKeySequence(move.key));
    }
    AddAction(positions, "actResetPosition", TForm1::tr("恢复默认位置(&P)"), [form] { form->ResetPositionClick(); });

    QMenu* help = bar->addMenu(TForm1::tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("menuHelp"));
    AddAction(help, "actAbout", TForm1::tr("关于 keycard(&A)"), [form] { form->AboutClick(); });
    return bar;
}

}  // namespace keycard
