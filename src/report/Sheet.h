// How a chapter writes: it stores texts in numbered fields and emits blocks of one template.
//
//     Sheet sheet(*this, "Antei_4_Suiatu.qfm");
//     sheet[190] = N45(antei.m_dSuiatuHw, 6, 62);
//     sheet.Emit(11, kKeepWithNext);
#pragma once

#include "core/numbers/Format.h"
#include "core/numbers/Rounding.h"
#include "core/numbers/Verdict.h"
#include "stage/StageManage.h"

enum BlockFlag { kKeepWithNext = 0, kMayBreak = 1 };

// A view on the job's field array: all sheets share it, and a field keeps its text until it is written again.
class Sheet
{
public:
    struct Field {
        QString& text;
        // To the page writer a null text is a field that was never written.
        void operator=(const QString& value) const { text = value.isNull() ? QString("") : value; }
        operator const QString&() const { return text; }
    };

    Sheet(CStageManage& job, QString templateName) : m_job(job), m_template(std::move(templateName)) {}

    Field operator[](int field) const;
    // Fills consecutive fields.
    void Put(int firstField, std::initializer_list<QString> texts) const;
    // The site, the case's name and its remarks, which head a chapter.
    void PutCaseTexts(int firstField) const;

    void Emit(int block, BlockFlag flag = kMayBreak) const { Emit({block}, flag); }
    void Emit(std::initializer_list<int> blocks, BlockFlag flag = kMayBreak) const;
    void BreakPage() const;
    // Whether the job was cancelled or refused: a long list need not be formatted to its end.
    bool Halted() const;

private:
    CStageManage& m_job;
    QString m_template;
};

// The formats of the fields. `unit` is a unit code of CUnitFilter; a missing value gives an empty text.

// Rounded half up.
inline QString N45(double value, int width, int unit)
{
    return AdjustPointNumBlank45(value, width, unit, NO_VALUE_POS, true);
}

// An entered value: to the unit's decimals, or to those that it holds beyond them, so that a formula that uses it
// closes on its printed result.
inline QString NIn(double value, int /*width*/, int unit)
{
    return value == NO_VALUE_POS ? QString("") : EnteredNum(value, CUnitFilter::ValidDigit(unit));
}

// A dimension of a wall, entered or derived, as the sketches label it.
inline QString NDim(double value, int unit)
{
    return DimensionNum(value, CUnitFilter::ValidDigit(unit));
}

// Cut to the unit's decimals, as safety factors are.
inline QString NBF(double value, int width, int unit)
{
    return AdjustPointNumBlankFloor(value, width, unit, NO_VALUE_POS, true);
}

inline QString NBk(double value, int decimals)
{
    return AdjPtNumBk(value, decimals);
}

// A whole number, such as a row number or an angle.
inline QString NFl(double value, int width)
{
    return AdjustPointNumFloor(value, width, 0, false);
}

inline QString Hantei(int verdict)
{
    return NumHanteiChangeStr(verdict);
}

inline QString OrDash(const QString& text, const QString& dash = "－")
{
    return text.isEmpty() ? dash : text;
}
