#include "windowset.h"

#include "app/app.h"
#include "palette/aboutwin.h"
#include "palette/toolwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    toolwin::Register();
    MonWin::Register();
    App::instance()->SetSplash(&AboutWin::Splash);
}

} // namespace WindowSet
