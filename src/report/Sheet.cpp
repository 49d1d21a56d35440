/*
 * Passes a chapter's output to the job: texts go into its numbered fields, and block numbers go to
 * the page writer with the template's name, so a block's fields must be filled before it is
 * emitted.
 */
#include "report/Sheet.h"

#include "core/model/Case.h"
#include "print/InsAll3.h"

Sheet::Field Sheet::operator[](int field) const
{
    return {m_job.m_PrnData.at(field)};
}

void Sheet::Put(int firstField, std::initializer_list<QString> texts) const
{
    for (const QString& text : texts)
        (*this)[firstField++] = text;
}

void Sheet::PutCaseTexts(int firstField) const
{
    Put(firstField, {m_job.m_pCase->GetGenba(), m_job.m_pCase->GetName(), m_job.m_pCase->GetBikou()});
}

void Sheet::Emit(std::initializer_list<int> blocks, BlockFlag flag) const
{
    // Blocks 3 and 4 travel as one request, "3,4".
    QStringList numbers;
    for (int block : blocks)
        numbers << QString::number(block);
    m_job.m_pInsAll->SetPage(m_template, flag, numbers.join(','));
}

bool Sheet::Halted() const
{
    return m_job.m_pInsAll->Halted();
}

void Sheet::BreakPage() const
{
    m_job.KaiPage(1);
}
