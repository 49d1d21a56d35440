// Every dialog that the menus open, edited in every field and tick and then cancelled, leaves the design as it was,
// to the byte of its file, and unchanged in the window's eyes. One that only closes is closed untouched.
#include "Window.h"

#include "core/file/DesignFile.h"

#include <QCheckBox>

namespace {

// A value that the field takes and does not hold yet.
QString OtherEntry(const CQ_Edit& field)
{
    const FieldSpec& spec = field.GetSpec();
    if (spec.type == FieldSpec::kText)
        return field.GetText() + "改";
    const double low = std::max(spec.min, -100.0);
    const double high = std::min(spec.max, 100.0);
    const double value = low + (high - low) * 0.37;
    const QString text = QString::number(value, 'f', spec.type == FieldSpec::kInt ? 0 : spec.decimals);
    return text == field.GetText() ? QString::number(low, 'f', spec.decimals) : text;
}

void EditEverything(QWidget& dialog)
{
    const auto editPage = [&] {
        for (QCheckBox* tick : Visible<QCheckBox>(dialog)) {
            if (tick->isEnabled())
                tick->click();
        }
        for (CQ_Edit* field : Visible<CQ_Edit>(dialog)) {
            if (field->isEnabled() && !field->isReadOnly())
                Enter(*field, OtherEntry(*field));
        }
    };
    editPage();
    for (QTabBar* tabs : Visible<QTabBar>(dialog)) {
        for (int page = 1; page < tabs->count(); ++page) {
            if (tabs->isTabEnabled(page)) {
                ChooseTab(dialog, page);
                editPage();
            }
        }
    }
}

// Cancels what can be cancelled, after editing it; closes untouched what can only be closed.
void EditAndCancel(QWidget& dialog, bool escape)
{
    const auto buttons = Visible<QPushButton>(dialog);
    if (!std::ranges::count(buttons, "ｷｬﾝｾﾙ", &QPushButton::text)) {
        dialog.close();
        return;
    }
    EditEverything(dialog);
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        Click(dialog, "ｷｬﾝｾﾙ");
}

} // namespace

TEST_F(Window, ACancelledDialogLeavesTheDesignAsItWas)
{
    const struct {
        const char* command;
        const char* example;
        const char* modeless = nullptr; // its title
        bool calculates = false;        // on opening, so that a first look adds a result to keep
    } commands[] = {
        {"現場の設定", "two-plans"},
        {"土質定数設定", "two-plans"},
        {"検討モデルの設定", "catch-wall"},
        {"上載荷重の設定", "catch-wall", "上載荷重の設定"},
        {"擁壁形状入力", "two-plans"},
        {"掘削条件設定", "two-plans"},
        {"土圧算出条件", "two-plans"},
        {"擁壁にかかる追加荷重", "two-plans"},
        {"衝撃力と崩壊土砂量の設定", "catch-wall", "衝撃力と崩壊土砂量の設定"},
        {"応力度照査設定", "two-plans"},
        {"計算結果の一覧", "two-plans"},
        {"盛土部擁壁の安定計算", "two-plans"},
        {"安定計算の条件設定", "two-plans"},
        {"指定すべり安定計算", "two-plans", nullptr, true},
        {"中心範囲の設定", "two-plans", "中心範囲の設定"},
        {"計算結果表示条件", "two-plans"},
        {"繰り返し円弧計算", "two-plans"},
        {"印刷設定", "two-plans"},
        {"比較表作成", "two-plans"},
        {"その他定数の設定", "two-plans"},
        {"無筋コンクリートの許容応力度", "two-plans"},
        {"計算条件の詳細設定", "two-plans"},
        {"土質の登録データ", "two-plans"},
        {"単価設定", "two-plans"},
        {"工事費の表示設定", "two-plans"},
    };
    for (const auto& [command, example, modeless, calculates] : commands) {
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(QString("%1%2").arg(command, escape ? ", Esc" : "").toStdString());
            OpenExample(example);
            if (calculates) {
                WithModal([&] { Choose(command); }, [](QWidget& dialog) { dialog.close(); });
                Choose("上書き保存");
            }
            const QByteArray before = DesignToJson(window.Design(), false);
            if (modeless) {
                Choose(command);
                EditAndCancel(ShownWindow(modeless), escape);
            } else {
                WithModal([&] { Choose(command); }, [&](QWidget& dialog) { EditAndCancel(dialog, escape); });
            }
            QApplication::processEvents();
            EXPECT_EQ(DesignToJson(window.Design(), false).toStdString(), before.toStdString());
            EXPECT_FALSE(window.IsModified());
            Said();
        }
    }

    // A command that refuses, or an entry given up, changes nothing: catch-wall shows its search and has no surface.
    OpenExample("catch-wall");
    const QByteArray before = DesignToJson(window.Design(), false);
    Choose("指定すべり安定計算");
    EXPECT_THAT(Said(), HasSubstr("すべり面"));
    Choose("すべり面の入力");
    ASSERT_NE(window.View().GetTool(), nullptr);
    QTest::keyClick(&window.View(), Qt::Key_Escape);
    EXPECT_EQ(window.View().GetTool(), nullptr);
    EXPECT_EQ(DesignToJson(window.Design(), false).toStdString(), before.toStdString());
    EXPECT_FALSE(window.IsModified());
}
