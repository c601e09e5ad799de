#pragma once

// Every row record of the main window's list models.
#include "main_window_records_accounts.hpp"
#include "main_window_records_budgets.hpp"
#include "main_window_records_common.hpp"
#include "main_window_records_dashboard.hpp"
#include "main_window_records_net_worth.hpp"
#include "main_window_records_scheduled_payments.hpp"
#include "main_window_records_settings.hpp"
#include "main_window_records_statistics.hpp"
#include "main_window_records_transactions.hpp"
