#pragma once
// The programs the tick benchmarks time: each after ten minutes of model
// time with every plot window open, made once, offscreen unless the
// platform is chosen already.
#include <QDialog>
#include <memory>

#include "bench/support/BenchWidgetsApplication.h"

namespace mechbench {

// `prepare` sets up the panel before the start.
template <class Form>
Form& TenMinutes(void (*prepare)(Form&) = nullptr) {
    static std::unique_ptr<Form> form = [prepare] {
        benchsupport::EnsureWidgetsApplication();
        auto f = std::make_unique<Form>();
        f->ExecDialog = [](QDialog*) { return 0; };
        f->Initialise();
        if (prepare) prepare(*f);
        f->ToolButton1Click();
        f->Timer1.stop();
        for (auto& p : f->Plots) f->OpenPlot(p.Entry.Button);
        while (f->Model().Time < 600) f->Timer1Timer();
        return f;
    }();
    return *form;
}

}  // namespace mechbench
