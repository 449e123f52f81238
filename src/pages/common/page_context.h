#pragma once

// What every page reaches beyond its own wizard run: the registry store the
// adjustment choices are recorded in and the chart printer all pages share.
// The page registry hands it to each page; whoever owns the registry (the
// main window, or a test) owns what the context refers to. Messages go
// through the one message routine (desktop/message_box.h), which tests
// answer through its hook.

#include <functional>

class RegistryStore;
class SharedChartPrinter;

struct PageContext
{
    RegistryStore& registry;
    SharedChartPrinter& charts;
    // Called once a page has put a gray balance in force in the store, before
    // it prints with it: where another machine's server filters the printer's
    // queue, the balance must be in force there too. False when it could not
    // be (the user has been told); none for a printer of this machine.
    std::function<bool()> putInForce = {};
};
