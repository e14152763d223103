// Trades between computer-run teams: one round of offers built and carried out.
#pragma once

void Run_Computer_Trades();
