#pragma once
// The figures the About box reports about the machine.

struct SystemFigures {
    int toolkitMajor, toolkitMinor;   // the Qt run-time the program runs on
    int kernelMajor, kernelMinor;     // the operating system's kernel release
    unsigned long availableBytes;     // memory available, as the kernel reports it
    unsigned availablePercent;        // share of physical memory that is available
};

SystemFigures systemFigures();
