// Notices which cases have lost their results, wherever those were dropped, so that the user can be told.
#pragma once

#include <QString>
#include <map>
#include <memory>

class CCase;
class CDesign;
struct WallInputs;

class ResultWatch
{
public:
    // Notes what the cases have now.
    void Reset(const CDesign& design);
    // The same, and answers a message about what has gone since the last note; empty when nothing has.
    QString TakeLosses(const CDesign& design);

private:
    struct Results {
        std::shared_ptr<const WallInputs> trial;
        bool slip = false;
        bool search = false;
    };

    std::map<const CCase*, Results> m_noted;
};
