#pragma once
// A user for the benchmarks: every question takes its default button; status panel 1 is kept for
// the checks, nothing else happens.
#include "common/UserIo.h"

class QuietIo : public v32::UserIo {
public:
    v32::Answer Ask(const v32::Message& m) override { return m.defaultAnswer; }
    void Beep() override {}
    void ProcessEvents() override {}
    void SetBusy(bool) override {}
    void ShowStatus(int panel, const QString& text) override {
        if (panel == 1) panel1 = text;
    }
    QString panel1;
};
