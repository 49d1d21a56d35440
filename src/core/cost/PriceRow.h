// One row of a candidate's cost estimate.
#pragma once

#include <QString>

struct PRICE_ROW {
    QString m_strSyubetu;    // kind of work
    QString m_strKikaku;     // its standard
    QString m_strTani;       // unit
    double m_dSuryo = 0.0;   // quantity for 10 m of wall
    double m_dTanka = 0.0;   // unit price, yen
    double m_dKingaku = 0.0; // amount, yen
};
