#pragma once
// A user for the benchmarks: every question takes its default button, nothing else happens.
#include "common/UserIo.h"

class QuietIo : public v32::UserIo {
public:
    v32::Answer Ask(const v32::Message& m) override { return m.defaultAnswer; }
    void Beep() override {}
    void ProcessEvents() override {}
    void SetBusy(bool) override {}
};
