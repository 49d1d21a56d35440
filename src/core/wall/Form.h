// The eleven forms of wall: their dimensions, what follows from them, and their outline.
#pragma once

#include "core/geometry/Point.h"
#include "platform/base/FieldSpec.h"

#include <QString>
#include <array>

// Wall (yoheki) kinds.
inline constexpr int YOHEKI_GRAVITY = 0;
inline constexpr int YOHEKI_LEANING = 1;
inline constexpr int YOHEKI_FACING = 2;
inline constexpr int YOHEKI_CRIB = 3;
inline constexpr int YOHEKI_KIND_COUNT = 4;
// Wall numbers: 0 gravity, 1 to 4 leaning A to D, 5 to 8 facing A to D, 9 and 10 crib A and B.
inline constexpr int YOHEKI_COUNT = 11;

// A piece of a wall with one unit weight.
struct WallPart {
    enum Material { kConcrete, kCribCap, kCribBody, kCribFoundation };

    QString name;
    Material material = kConcrete;
    Points polygon;
};

// All points are measured from the toe, with x toward the slope.
class CForm
{
public:
    static constexpr FieldSpec kLength = NumberField(3, 0, 99.999, 6); // every B, H, W and L
    static constexpr FieldSpec kGradient = NumberField(2, 0, 9.99, 4); // N1 and N2
    static constexpr FieldSpec kCountBack = IntField(0, 3);

    struct Dimension {
        const char* name; // "B1"
        double CForm::*value;
        FieldSpec spec;
    };

    // The dimension that CountBack solves. Gravity and leaning: 0 N1, 1 N2, 2 B2, 3 the head's overhang.
    // Facing B: 0 B2, 1 B3. Facing C and D: 0 B1, 1 the head's overhang.
    int m_nCountBack = 2;
    double m_dB1 = NO_VALUE; // crest width
    double m_dB2 = NO_VALUE; // base width
    double m_dB3 = NO_VALUE; // toe slab, footing or front ledge; the head's overhang in pattern C
    double m_dB4 = NO_VALUE; // the head's overhang in pattern D; the seat of a crib
    double m_dB5 = NO_VALUE; // rear ledge of a crib's foundation
    double m_dH1 = NO_VALUE; // wall height
    double m_dH2 = NO_VALUE; // toe slab, footing or foundation; the head in pattern C
    double m_dH3 = NO_VALUE; // the head in pattern D; a crib above its foundation
    double m_dH4 = NO_VALUE; // a crib's cap
    double m_dW1 = NO_VALUE; // thickness of a facing or crib, square to its face
    double m_dW2 = NO_VALUE; // W2, L1 and L2 belong to no present form
    double m_dL1 = NO_VALUE;
    double m_dL2 = NO_VALUE;
    double m_dN1 = NO_VALUE; // front gradient 1:N1
    double m_dN2 = NO_VALUE; // back gradient 1:N2; the front of the foundation of crib B

    explicit CForm(int number = 0);
    void Copy(const CForm* source) { *this = *source; }
    bool operator==(const CForm&) const = default;

    int GetYohekiNum() const { return m_nYohekiNum; }
    void SetYohekiNum(int number) { m_nYohekiNum = number; }
    int GetActiveYohekiKind() const;
    int GetActiveYohekiPattern() const;
    static int GetActiveYohekiNum(int kind, int pattern);
    static int GetPatternCount(int kind);
    QString GetYohekiName() const;
    bool IsTumasaki() const; // a leaning wall with a toe slab
    bool IsToubu() const;    // it has a head (toubu)

    // B1 to B5, H1 to H4, W1, N1, N2.
    static const std::array<Dimension, 12>& Dimensions();
    // Whether this wall has the dimension, entered or derived.
    bool Uses(double CForm::*dimension) const;

    // Solves the dimensions that follow from the others; they are NO_VALUE while one that they need is missing.
    // False when one would be negative.
    bool CountBack(int kind, int pattern);
    bool CountBack() { return CountBack(GetActiveYohekiKind(), GetActiveYohekiPattern()); }
    // For a form written by hand: makes the dimension that was left out the one to solve, and solves it.
    bool CompleteMissing();
    // After H1 or a strengthened dimension has changed: B2 follows, and H3 of a crib wall.
    bool FollowChange();

    // Why this is no wall, in Japanese; empty when it is one. Everything below needs a valid form.
    QString Problem() const;
    bool IsValid() const { return Problem().isEmpty(); }

    Points FrontFace() const;            // from the toe up to the front of the crest
    Points BackFace() const;             // from the heel up to the back of the crest
    Points Outline() const;              // clockwise from the toe
    std::vector<WallPart> Parts() const; // top down
    CDPoint CrestFront() const;
    CDPoint CrestBack() const { return CrestFront() + CDPoint(m_dB1, 0.0); }
    // The x of a face at a height: below a level step at that height, and continued vertically beyond the ends.
    double FrontX(double y) const;
    double BackX(double y) const;
    double SlabHeight() const;   // of the toe slab, footing or foundation; 0 without one
    double HeadHeight() const;   // 0 without a head
    double HeadOverhang() const; // 0 without a head
    double ConcreteArea() const; // a crib's body is left out

private:
    int m_nYohekiNum = 0;
};

// A form for every wall number, and which of them is being designed.
class CFormCond
{
public:
    CFormCond();
    void Copy(const CFormCond* source) { *this = *source; }
    bool operator==(const CFormCond&) const = default;

    CForm* GetForm(int number) { return &m_Form[number]; }
    const CForm* GetForm(int number) const { return &m_Form[number]; }
    CForm* GetActiveForm() { return GetForm(m_nActive); }
    const CForm* GetActiveForm() const { return GetForm(m_nActive); }
    int GetActiveYohekiNum() const { return m_nActive; }
    void SetActiveYohekiNum(int number) { m_nActive = number; }
    int GetYohekiPattern(int kind) const { return m_nPattern[kind]; }
    void SetYohekiPattern(int kind, int pattern) { m_nPattern[kind] = pattern; }
    // Stores the form under its number and makes it the active one, and its pattern that of its kind.
    void SetActiveForm(const CForm& form);

private:
    std::array<CForm, YOHEKI_COUNT> m_Form;
    std::array<int, YOHEKI_KIND_COUNT> m_nPattern{};
    int m_nActive = 0;
};
