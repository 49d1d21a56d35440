// What the lines of a template print, and how their faults are reported.
#include "Job.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Chosen to be awkward. Field 1 has blanks that must be trimmed. Field 0 is empty and prints
// nothing, while field 4 is null, which is a fault unless written as {4?}. Field 7 is full of the
// template's own markup and has to print literally. There is no field 8, which the fault test
// uses.
const std::vector<QString> kFields{"",        " 1.50 ", "-2.0",     "OK",
                                   QString(), "－",     "σ{_c} m2", "a|b {1} $x$ **c** \\n <w:p>"};

TEST(Language, PrintsEachConstruct)
{
    // Source lines and the plain text they give. {0+1*3} computes the index and prints field 3,
    // "OK". "@counter 2 3" sets the second level to 3, so after "#=6" the next heading is 6.4. A
    // negative value gets brackets after an operator but not at the start of a side: {2}*{1}
    // begins with −2.0, whereas "- {2}" gives − (−2.0).
    const std::pair<const char*, const char*> cases[] = {
        {"値 {1}、{0+1*3}{4?} \\{1}", "値 1.50、OK {1}"},
        {"a\n{0}\n// note\nb\\\n  c", "a\nbc"},
        {"{7}\n@table * *\n| {7}", "a|b {1} $x$ **c** \\n <w:p>\na|b {1} $x$ **c** \\n <w:p> |"},
        {"{6} {6*}", "σ{_c} m2 σc m2"},
        {"# a\n## b\n## c\n#### d\n# e\n## f {#2}", "1. a\n1.1 b\n1.2 c\n(1) d\n2. e\n2.1 f 2.1"},
        {"#=6 a\n##- b\n@counter 2 3\n## c", "6. a\nb\n6.4 c"},
        {"@if {0}\na\n@elif !{4}\nb\n@else\nc\n@end", "b"},
        {"@if {3} != OK,OUT\n@if {1}\na\n@else\nb\n@end\n@else\nc\n@end", "c"},
        {"@if {2} < 0 && {1} >= 1.5\na\n@end\n@if {5} < 0 || %block% = 1..3\nb\n@end", "a"},
        {"@for i 1..2\n@use F {%i%} | x\\|y\n@end\n@def F a b c\n%a%,%b%,%c%,%block%\n@end",
         "1.50,x|y,,0\n-2.0,x|y,,0"},
        {"$ a = {2}*{1} - {2} + {2}^2 + cos{2}° + abs({2})",
         "a = −2.0 × 1.50 − (−2.0) + (−2.0)2 + cos(−2.0°) + |−2.0|"},
        {"$ a*b/c + (a + b)/(2*c) - sin(x)/2y", "a × b/c + (a + b)/(2 × c) − (sin(x))/(2y)"},
        {"$ ω {5} {2} <= -1 ... **{3}**", "ω − (−2.0) ≦ −1　……　OK"},
        {"$ a = b\n$ - {2}\n$ -c", "a = b\n− (−2.0)\n−c"},
        {"$ x = {5}/{5}*{0}", "x = －/－ ×"},
        {"? W | 重量 | {1} | kN\n? l | 長さ", "ここに、 W ： 重量 1.50 (kN)\nl ： 長さ"},
        {"@table 3x20\n| a\n+ b |\n+ c\n| d | <", "a | b | c\nd |"},
        {"@table 3x20\n| a\n| b\n@column 3\n| e\n| f\n@column 2\n| c\n| d", "a | c | e\nb | d | f"},
        {"@table 20\n! h\n| a\ntext\n| b", "h\na\ntext\nh\nb"},
    };
    for (const auto& [source, text] : cases) {
        Job job(QString("@block 0\n") + source, kFields);
        EXPECT_EQ(job.Emit("0").Text(), text) << source;
        EXPECT_EQ(job.Errors(), "") << source;
    }
}

TEST(Language, NamesFileAndLineOfEachFault)
{
    // Each of these stands on the third line, after the block and an empty line, which is why all
    // must be reported at T.qfm:3.
    for (const char* line : {"{4}",        "{8}",
                             "{x}",        "{1",
                             "$x",         "$ (a",
                             "$ a)",       "$ a/",
                             "$ a_",       "@use Missing",
                             "@if {1}",    "@else",
                             "@bogus",     "| a",
                             "@table 10q", "@picture missing 10",
                             "@frame a",   "@include Missing.qfm",
                             "@block 0",   "@join",
                             "###### a"}) {
        Job job(QString("@block 0\n\n") + line, kFields);
        EXPECT_THAT(job.Emit("0").Errors(), testing::StartsWith("T.qfm:3: ")) << line;
    }
    EXPECT_THAT(Job("@block 0\n@table 20\n| a | b").Emit("0").Errors(), HasSubstr("T.qfm:3: "));
    EXPECT_THAT(Job("@block 0\n@use F\n@def F\n@use F\n@end").Emit("0").Errors(), HasSubstr("T.qfm:4: "));
    Job job("@block 0");
    // Block 7 and the second template do not exist. Both faults must be listed, so the first does
    // not end the job.
    job.Emit("0,7").writer.SetPage("None.qfm", 1, "0");
    EXPECT_THAT(job.Errors(), testing::AllOf(HasSubstr("T.qfm: ブロック 7"), HasSubstr("None.qfm")));
}

TEST(Language, ReadsFieldsAtEachCallAndRecordsIt)
{
    Job job("@include P.qfm\n@block 0,2..3\n@use Show", {"a", "unused"});
    // The byte order mark and the "\r\n" line ends must leave no trace in the printed text.
    job.Write("P.qfm", "\xef\xbb\xbf@def Show\r\n%block%{0}\r\n@end\r\n");
    job.Emit("0+");
    // The page already laid out keeps "a"; the blocks after it print "b".
    job.fields[0] = "b";
    EXPECT_EQ(job.Emit("/ 3,2").Text(), "0a\n\f3b\n2b");
    // The page break is no emission of its own but a mark on the call that follows it, so the
    // second call has index 1. Blocks print in the order of the list, 3 before 2, and only the
    // field they read is recorded.
    const print::Emission& last = job.writer.Emissions().at(1);
    EXPECT_EQ(std::tie(last.blocks, last.flag, last.afterBreak), std::tuple("3,2", 1, true));
    EXPECT_EQ(last.fields, (std::map<int, QString>{{0, "b"}}));
    EXPECT_EQ(CInsAll3::BlocksOf(job.folder.filePath("T.qfm")), (std::vector{0, 2, 3}));
}

TEST(Language, RaisesUnitExponentsOnlyWhenAsked)
{
    Job job("@block 0\n{0*}\n@block 1\n{0}", {"m3"});
    job.writer.SetSoejiFlag(1);
    job.Emit("0 1").Text();
    // Block 0 splits the unit into "m" and a raised "3"; y grows downwards, so the higher item has
    // the smaller value. Block 1 has no asterisk and keeps "m3" as one item, and Find would throw
    // if it were missing.
    EXPECT_LT(job.Find("3").rect.y(), job.Find("m").rect.y());
    EXPECT_NO_THROW(job.Find("m3"));
}

} // namespace
