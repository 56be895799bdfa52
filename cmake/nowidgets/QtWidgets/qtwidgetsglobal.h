// Every QtWidgets header includes this one first. It is found before Qt's own
// only when compiling halvick_core, which must stay free of widgets.
#error "halvick_core must not include QtWidgets: move the widget code to halvick_gui"
