#pragma once
// Section 4 of the panel-hanger report: one detail sheet per detail of the
// report's list KL (the parts chosen for printing), each for the part of the
// detail's governing panel that HZDetailblattWahl picks, then the
// tightening-torque page on an A4 portrait page.
//
// The sheets are drawn by HZDetailblatt (report/details/HZDetailblatt.h); a
// part whose sheet it does not draw yet gets the sheet frame with its title
// block and parts table on a page of its own, so the section always has one
// page per detail. A new part sheet is added in HZDetailblatt and appears
// here without a change.

class PKHKontext;

void PKH_KundenzeichnungenAbschnitt(PKHKontext& K);
