#include "core/file/Results.h"

#include "core/model/Case.h"
#include "core/wall/CalcRet.h"

#include <QtConcurrentMap>
#include <atomic>
#include <charconv>
#include <new>
#include <ranges>

namespace {
// Every key of a result is there; null says that it has no value.
JsonText Result(JsonMembers members)
{
    for (auto& [key, value] : members) {
        if (value.isEmpty())
            value = "null";
    }
    return JsonObject(members);
}

// A candidate on one line, written straight into the text of the list: a long trial has tens of thousands, and
// texts put together piece by piece would take many times the time and memory.
constexpr qsizetype kCandidateLength = 2500; // about the most that one takes, in bytes
constexpr std::size_t kCandidatesPerRun = 1000;

// Written into a std::string, whose appends cost a good deal less than those of a QByteArray.
class Line
{
public:
    explicit Line(std::string& text) : m_text(text) {}

    // Every key of a result is there; null says that it has no value.
    void Number(const char* key, double value)
    {
        Key(key);
        AppendJsonNumber(m_text, value);
    }
    // An object, or null when it is not there.
    template <typename Members>
    void Object(const char* key, bool there, Members members)
    {
        Key(key);
        Enclose(there, '{', '}', members);
    }
    // An array of count items, each of which writes itself with Item.
    template <typename Items>
    void Array(const char* key, Items items)
    {
        Key(key);
        Enclose(true, '[', ']', items);
    }
    template <typename Members>
    void Item(bool there, Members members)
    {
        Key(nullptr);
        Enclose(there, '{', '}', members);
    }

private:
    void Key(const char* key)
    {
        if (!std::exchange(m_first, false))
            m_text.append(", ");
        if (key)
            m_text.append(1, '"').append(key).append("\": ");
    }

    template <typename Members>
    void Enclose(bool there, char open, char close, Members members)
    {
        if (!there) {
            m_text.append("null");
            return;
        }
        m_text.push_back(open);
        m_first = true;
        members();
        m_text.push_back(close);
        m_first = false;
    }

    std::string& m_text;
    bool m_first = true;
};

void Stability(Line& line, const StabilityFigures& figures)
{
    line.Number("omega", figures.omega);
    line.Number("P", figures.P);
    line.Number("V", figures.V);
    line.Number("H", figures.H);
    line.Number("Mv", figures.Mv);
    line.Number("Mh", figures.Mh);
    line.Number("e", figures.e);
    line.Number("sliding", figures.sliding);
    line.Number("q1", figures.q1);
    line.Number("q2", figures.q2);
    line.Number("verdict", figures.verdict);
}

// One item for each entered position, from the figures that a section keeps: a long trial would otherwise calculate
// every section again.
void Stresses(Line& line, const char* key, const auto& sections, int kase)
{
    line.Array(key, [&] {
        for (const CDanmenSyousa* section : sections) {
            if (!HasValue(section->GetPos()))
                continue;
            const std::array<double, 3>& stresses = section->GetStresses(kase);
            const std::optional<int> verdict = section->GetHantei(kase);
            line.Item(verdict.has_value(), [&] {
                line.Number("verdict", *verdict);
                if (section->IsTatekabe()) {
                    line.Number("sigma1", stresses[0]);
                    line.Number("sigma2", stresses[1]);
                } else {
                    line.Number("sigma", stresses[1]);
                }
                line.Number("tau", stresses[2]);
            });
        }
    });
}

void LoadCases(Line& line, const CCalcRet& candidate)
{
    line.Array("load_cases", [&] {
        for (int kase = 0; kase < LOADCASE_COUNT; ++kase) {
            const WallResult& result = candidate.m_pAntei[kase];
            line.Item(result.HasResult(), [&] {
                Stability(line, result.Figures());
                Stresses(line, "stem", candidate.m_pTatekabe, kase);
                Stresses(line, "toe", candidate.m_pTumasaki, kase);
            });
        }
    });
}

void Impact(Line& line, const CImpactRet& impact)
{
    line.Object("impact", impact.m_nImpactState != IMPACT_NOT_STUDIED, [&] {
        line.Number("H", impact.m_dSyamenH);
        line.Number("theta_u", impact.m_dThetaU);
        line.Number("theta_d", impact.m_dThetaD);
        line.Number("Xb", impact.m_dXb);
        line.Number("Fsm", impact.m_dFsm);
        line.Number("Vs", impact.m_dVs);
        line.Number("v", impact.m_dv);
        line.Number("Vd", impact.m_dVd);
        line.Number("hd", impact.m_dHd);
    });
}

void Candidate(std::string& text, const CCalcRet& candidate)
{
    Line line(text);
    line.Item(true, [&] {
        line.Number("x", candidate.m_dX);
        line.Number("y", candidate.m_dY);
        line.Number("H1", candidate.m_dH1);
        line.Number("B1", candidate.m_dB1);
        line.Number("B2", candidate.m_Form.m_dB2);
        line.Number("N1", candidate.m_dN1);
        line.Number("N2", candidate.m_dN2);
        line.Number("fence_height", candidate.m_dFenceH);
        line.Number("strengthened", candidate.m_nStrengthened);
        line.Number("cut_height", candidate.m_dCB);
        line.Number("cut_x", candidate.m_dCutX);
        line.Number("excavation", candidate.m_dDigVol);
        line.Number("concrete", candidate.m_dConcVol);
        line.Number("cost", candidate.IsPlaced() ? candidate.CalcPriceSum() : NO_VALUE);
        line.Object("verdicts", true, [&] {
            line.Number("placement", candidate.m_nJudgeHaiti);
            line.Number("labour", candidate.m_nJudgeRousai);
            line.Number("stability", candidate.GetJudgeCalc());
            line.Number("stress", candidate.GetJudgeOuryokuAll());
            line.Number("fence", candidate.m_nJudgeFence);
            line.Number("capture", candidate.m_ImpactRet.m_nHosokuHantei);
        });
        Impact(line, candidate.m_ImpactRet);
        LoadCases(line, candidate);
    });
}

// Where nothing resists, the factor is 0.
JsonText Factor(double fs)
{
    return HasValue(fs) && fs != kNoFactor ? JsonNumber(std::max(fs, 0.0)) : JsonText();
}
} // namespace

bool WritesLine(const CCalcRet& candidate, QByteArrayView line)
{
    thread_local std::string text;
    text.clear();
    Candidate(text, candidate);
    return QByteArrayView(text.data(), qsizetype(text.size())) == line;
}

namespace {
// Reads a line of the list as the writer above wrote it: a trusted file's list is long, and a general parser would take
// most of the time of opening it. Anything else in it ends the reading with a failure.
class LineReader
{
public:
    explicit LineReader(QByteArrayView line) : m_at(line.begin()), m_end(line.end()) {}

    bool Failed() const { return m_failed; }
    bool AtEnd()
    {
        Blanks();
        return m_at == m_end;
    }

    // Calls `member` with each key, which must read the value.
    void Object(const std::function<void(QByteArrayView key)>& member)
    {
        Items('{', '}', [&] {
            if (const QByteArrayView key = Key(); !m_failed)
                member(key);
        });
    }
    // Calls `item` with the index of each item, which must read it.
    void Array(const std::function<void(int index)>& item)
    {
        int index = 0;
        Items('[', ']', [&] { item(index++); });
    }
    bool Null()
    {
        Blanks();
        if (m_end - m_at < 4 || QByteArrayView(m_at, 4) != "null")
            return false;
        m_at += 4;
        return true;
    }
    double Number()
    {
        if (Null())
            return NO_VALUE;
        double value = NO_VALUE;
        const auto [end, error] = std::from_chars(m_at, m_end, value);
        if (error != std::errc())
            Fail();
        m_at = end;
        return value;
    }
    // A value that is not wanted: numbers and null are all that the list holds besides objects and arrays.
    void Skip()
    {
        Blanks();
        if (m_at == m_end)
            return Fail();
        if (*m_at == '{')
            Object([this](QByteArrayView) { Skip(); });
        else if (*m_at == '[')
            Array([this](int) { Skip(); });
        else
            Number();
    }

private:
    // The items between `open` and `close`, each read by `each`, with commas between them.
    template <typename Each>
    void Items(char open, char close, const Each& each)
    {
        const Nested nested(*this);
        if (m_failed || !Take(open))
            return Fail();
        if (Take(close))
            return;
        do
            each();
        while (!m_failed && Take(','));
        if (!Take(close))
            Fail();
    }

    // A line of the list is nested four deep; a deeper one is none, and must not run the stack out.
    struct Nested {
        static constexpr int kDeepest = 8;
        LineReader& reader;
        explicit Nested(LineReader& of) : reader(of)
        {
            if (++reader.m_depth > kDeepest)
                reader.Fail();
        }
        ~Nested() { --reader.m_depth; }
    };

    void Fail()
    {
        m_failed = true;
        m_at = m_end;
    }
    void Blanks()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n'))
            ++m_at;
    }
    bool Take(char c)
    {
        Blanks();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }
    QByteArrayView Key()
    {
        if (!Take('"'))
            return Fail(), QByteArrayView();
        const char* start = m_at;
        while (m_at != m_end && *m_at != '"' && *m_at != '\\')
            ++m_at;
        const QByteArrayView key(start, m_at);
        if (!Take('"') || !Take(':'))
            Fail();
        return key;
    }

    const char* m_at;
    const char* m_end;
    bool m_failed = false;
    int m_depth = 0;
};

int VerdictOf(double value)
{
    return HasValue(value) && value >= HANTEI_NONE && value <= HANTEI_OUT ? int(value) : HANTEI_NONE;
}

std::optional<StabilityFigures> StoredStability(LineReader& reader, StoredCandidate& stored, int kase)
{
    if (reader.Null())
        return std::nullopt;
    StabilityFigures figures;
    const std::pair<const char*, double StabilityFigures::*> numbers[] = {
        {"omega", &StabilityFigures::omega}, {"P", &StabilityFigures::P},
        {"V", &StabilityFigures::V},         {"H", &StabilityFigures::H},
        {"Mv", &StabilityFigures::Mv},       {"Mh", &StabilityFigures::Mh},
        {"e", &StabilityFigures::e},         {"sliding", &StabilityFigures::sliding},
        {"q1", &StabilityFigures::q1},       {"q2", &StabilityFigures::q2}};
    const auto sections = [&](std::vector<StoredCandidate::Section>& held, bool stem) {
        reader.Array([&](int i) {
            if (held.size() <= std::size_t(i))
                held.resize(i + 1);
            if (reader.Null())
                return;
            std::array<double, 3>& stresses = held[i].stresses[kase];
            reader.Object([&](QByteArrayView key) {
                if (key == "verdict")
                    held[i].verdicts[kase] = VerdictOf(reader.Number());
                else if (key == (stem ? "sigma1" : "sigma"))
                    stresses[stem ? 0 : 1] = reader.Number();
                else if (key == "sigma2" && stem)
                    stresses[1] = reader.Number();
                else if (key == "tau")
                    stresses[2] = reader.Number();
                else
                    reader.Skip();
            });
        });
    };
    reader.Object([&](QByteArrayView key) {
        if (key == "verdict")
            return void(figures.verdict = VerdictOf(reader.Number()));
        if (key == "stem" || key == "toe")
            return sections(key == "stem" ? stored.stem : stored.toe, key == "stem");
        for (const auto& [name, member] : numbers) {
            if (key == name)
                return void(figures.*member = reader.Number());
        }
        reader.Skip();
    });
    return figures;
}
} // namespace

std::optional<StoredCandidate> ReadStoredCandidate(QByteArrayView line)
{
    LineReader reader(line);
    StoredCandidate stored;
    stored.strengthened = -1;
    int loadCases = 0;
    reader.Object([&](QByteArrayView key) {
        if (key == "strengthened") {
            const double step = reader.Number();
            stored.strengthened = HasValue(step) && step >= 0 && step < 1.0e9 ? int(step) : -1;
        } else if (key == "load_cases") {
            reader.Array([&](int kase) {
                if (kase < LOADCASE_COUNT)
                    stored.loadCases[kase] = StoredStability(reader, stored, kase);
                else
                    reader.Skip();
                loadCases = kase + 1;
            });
        } else {
            reader.Skip();
        }
    });
    if (reader.Failed() || !reader.AtEnd() || loadCases != LOADCASE_COUNT)
        return std::nullopt;
    return stored;
}

JsonText CandidateResults(const CCase& source)
{
    const Candidates& candidates = source.m_CalcRetArray;
    if (candidates.empty())
        return "[]";
    // Runs of candidates are written side by side; the text does not depend on how they are spread.
    std::vector<std::size_t> runs;
    for (std::size_t begin = 0; begin < candidates.size(); begin += kCandidatesPerRun)
        runs.push_back(begin);
    std::atomic<bool> outOfMemory = false;
    // Each in its place: a mapping that gathers what it returns would hold copies of the runs.
    std::vector<std::string> texts(runs.size());
    QtConcurrent::blockingMap(runs, [&](std::size_t begin) {
        const std::size_t end = std::min(begin + kCandidatesPerRun, candidates.size());
        std::string& text = texts[begin / kCandidatesPerRun];
        try {
            text.reserve((end - begin) * kCandidateLength);
            for (std::size_t i = begin; i < end; ++i) {
                if (i > begin)
                    text.append(",\n");
                Candidate(text, *candidates[i]);
            }
        } catch (const std::bad_alloc&) {
            std::string().swap(text);
            outOfMemory = true;
        }
    });
    // On the caller's thread, where saving can refuse.
    if (outOfMemory)
        throw std::bad_alloc();
    return JsonLongArray(std::move(texts));
}

JsonText PocketResults(const CCase& source)
{
    const CPocket& pocket = source.m_Pocket;
    return Result(
        {{"V", JsonNumber(pocket.m_dV)}, {"Vp", JsonNumber(pocket.m_dVp)}, {"verdict", JsonNumber(pocket.m_nHantei)}});
}

JsonText SlipResults(const CCase& source)
{
    const bool backCalculated = source.m_nSiteiMode == 0;
    // The case keeps a back-calculated value as it is printed.
    const auto strength = [&](int target, double kept) {
        return JsonNumber(!backCalculated                   ? NO_VALUE
                          : source.m_nGyakuTarget == target ? source.SolveStrength(target)
                                                            : kept);
    };
    return Result({
        {"existing", Factor(source.GetVFs(source.m_nSiteiMode))},
        {"c", strength(0, source.GetC(0))},
        {"phi", strength(1, source.GetF(0))},
        {"planned", JsonArrayOf(source.m_SiteiRes[source.m_nSiteiMode].m_dFs, Factor)},
    });
}

JsonText SearchResults(const CCase& source)
{
    const auto critical = [&](int situation) {
        const CRepMeshPoint* trial = source.m_Stg1Engine.GetCritical(situation);
        if (!trial)
            return JsonText();
        return Result({{"x", JsonNumber(trial->m_dCenterX)},
                       {"y", JsonNumber(trial->m_dCenterY)},
                       {"r", JsonNumber(trial->m_dRadius)},
                       {"fs", Factor(trial->m_dFs[situation])}});
    };
    return Result({{"arcs", JsonNumber(source.m_Stg1Engine.GetTotalRepCount())},
                   {"critical", JsonArrayOf(std::views::iota(0, kSituations), critical)}});
}

JsonText FillWallResults(const CAntei& antei)
{
    if (!antei.IsJudged())
        return {};
    std::string text;
    Line line(text);
    line.Item(true, [&] { Stability(line, StabilityFigures::Of(antei)); });
    return JsonText(text.data(), qsizetype(text.size()));
}
