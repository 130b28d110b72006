#pragma once

#include "converters/ConverterRule.h"

// The four converter pages as data for the converter page rule.
const ConverterPage& temperaturePage();
const ConverterPage& energyPage();
const ConverterPage& pressurePage();
const ConverterPage& massPage();
