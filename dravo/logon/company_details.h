#pragma once

// Reads the company details, the system header and the database version into gnv_app. A failed read is
// reported, and the others still run.
void load_company_details();
