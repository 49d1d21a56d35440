/*
 * Offers the three calculation methods as pictures with explanations, all sharing the one
 * m_radioMethod.
 */
#include "rundlg/trial/RepeatMethodDlg.h"

CRepeatMethodDlg::CRepeatMethodDlg()
{
    // The value is the CRepeat constant for the method, and the range and fence pages choose their
    // visible groups by the m_nMethod that results.
    const auto method = [this](int value, const QString& picture, const QString& explanation) {
        return Column{PictureChoice(m_radioMethod, value, picture), Paragraph(explanation, 230)};
    };
    SetBody(Group{
        "ゼルバリン検討方法の選択",
        Row{method(CRepeat::kRough, "trial_method_rough",
                   "位置、壁高の両方を可変させていく方法です。検討数が多くなるので、計算に時間を要します。"),
            method(
                CRepeat::kBestPosition, "trial_method_position",
                "擁壁の高さを固定し、設定された範囲内で擁壁の設置位置を可変させていく方法です。\n（X・Y軸を設定したい場合はこちらを選んでください。）"),
            method(
                CRepeat::kBestHeight, "trial_method_height",
                "位置を固定し、設定された範囲内で擁壁の壁高を可変させていく方法です。\n（落石防護柵の柵高を可変させたい場合はこちらを選んでください。）")}});
}
