// The firing range.
#include <chrono>
#include <random>

#include "mechanics/missile/MissileForm.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv, "Quorvane  Полет снаряда");
    std::mt19937 engine(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // The form draws its random integers through this lambda, which holds the engine by reference,
    // so the engine has to outlive the form.
    missile::TForm1 form([&engine](int k) { return std::uniform_int_distribution<int>(0, k - 1)(engine); });
    form.show();
    return app.exec();
}
