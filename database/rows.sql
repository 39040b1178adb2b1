-- The rows that a new database starts with. The sample exam is in quick_start_exam.sql, which set-up runs before
-- this file, so that the counters at the end start above its ids.

-- Question categories --------------------------------------------------------------------------------------------

INSERT INTO category (category_id, short_desc, category_desc) VALUES
  (1, 'Accounts', 'Accounts and Passwords'),
  (2, 'Scams', 'Scams and Phishing'),
  (3, 'Encryption', 'Encryption and Signatures'),
  (4, 'Networks', 'Networks and the Web'),
  (5, 'Software', 'Software Flaws and Malware'),
  (6, 'Recovery', 'Backups and Recovery'),
  (7, 'General', 'General Security Knowledge');

-- Settings and lookups -------------------------------------------------------------------------------------------

INSERT INTO system_parameters (parameter, value) VALUES
  ('database version', '1.0'),
  ('system header', ''),
  ('ADDRESS', 'PHYSICAL'),
  ('ta company', ''),
  ('inv company', ''),
  ('company', ''),
  ('ACN', ''),
  ('ABN', ''),
  ('phone', ''),
  ('fax', ''),
  ('address 1', ''),
  ('address 2', ''),
  ('address 3', ''),
  ('postal address 1', ''),
  ('postal address 2', ''),
  ('postal address 3', '');

INSERT INTO lookup_codes (lookup_code, description, display) VALUES
  ('ADDRESS', 'Address types', 'Y');

INSERT INTO lookup_values (lookup_code, lookup_value, description) VALUES
  ('ADDRESS', 'PHYSICAL', 'Physical Address'),
  ('ADDRESS', 'POSTAL', 'Postal Address');

-- Users and groups, whose logins set-up creates ------------------------------------------------------------------

INSERT INTO security_users (name, description, priority, user_type) VALUES
  ('dravo', 'Built-in user (dravo)', 0, 0),
  ('administrators', 'Administrators', 1, 1),
  ('students', 'Students', 2, 1);

INSERT INTO security_groupings (group_name, user_name) VALUES
  ('administrators', 'dravo');

-- Navigation -----------------------------------------------------------------------------------------------------

INSERT INTO security_apps (application, description) VALUES
  ('examora', 'Examora');

-- Top-level categories are the groups of the navigation bar, and the categories under them are its items.
-- Icon 369 is the folder that every category has.
INSERT INTO security_template (application, control, icon, menu_id, parent_id, sort_order, description, "window",
                               small_image, large_image, long_description) VALUES
  ('examora', 'category', 369, 1, 0, 1, 'Study', 'Study', NULL, NULL,
   'Practise for your exam and follow your progress.'),
  ('examora', 'category', 369, 2, 0, 2, 'Administration', 'Administration', NULL, NULL,
   'Look after the questions, the users and the settings.'),

  ('examora', 'category', 369, 3, 1, 1, 'Exams', 'Exams', 'exams.bmp', 'exams.bmp',
   'Take practice exams.'),
  ('examora', 'category', 369, 4, 1, 2, 'Reports', 'Reports', 'reports.bmp', 'reports.bmp',
   'Preview and print results and study sheets.'),
  ('examora', 'category', 369, 5, 1, 3, 'My Account', 'My Account', 'account.bmp', 'account.bmp',
   'Look after your own logon.'),
  ('examora', 'category', 369, 6, 1, 4, 'Contact Us', 'u_pane_contact', 'contact.bmp', 'contact.bmp',
   'Where to turn for help, or with a suggestion.'),

  ('examora', 'category', 369, 7, 2, 1, 'Questions', 'Questions', 'questions.bmp', 'questions.bmp',
   'Write questions and put them into exams.'),
  ('examora', 'category', 369, 8, 2, 2, 'Security', 'Security', 'security.bmp', 'security.bmp',
   'Decide who can log on and what each user sees.'),
  ('examora', 'category', 369, 9, 2, 3, 'Settings', 'Settings', 'settings.bmp', 'settings.bmp',
   'Keep the company details and the lookup lists.');

-- The sheets, listed beside the bar when their category is chosen.
INSERT INTO security_template (application, control, icon, menu_id, parent_id, sort_order, description, "window",
                               long_description) VALUES
  ('examora', 'window', 1, 10, 3, 1, 'Take an Exam', 'w_dravo_standard_exam',
   'Practise in learn mode or exam mode, then review, grade and retake your attempts.'),

  ('examora', 'window', 4, 11, 4, 1, 'Exam History Report', 'w_rpt_exam_history',
   'See and print the scores of past attempts, in detail or as a summary.'),
  ('examora', 'window', 5, 12, 4, 2, 'Study Sheets', 'w_rpt_question',
   'Print questions from past attempts with their answers and explanations.'),

  ('examora', 'window', 7, 13, 5, 1, 'Change Password', 'w_sec_password_maint',
   'Choose a new password for your own logon.'),

  ('examora', 'window', 2, 14, 7, 1, 'Question Bank', 'w_mt_load_exam',
   'Write, import and export questions, answers and explanations.'),
  ('examora', 'window', 3, 15, 7, 2, 'Exam Matrix', 'w_maint_exam_matrix',
   'Choose which questions make up each exam, and in what order.'),

  ('examora', 'window', 6, 16, 8, 1, 'Users and Groups', 'w_sec_usergroup_maint',
   'Add and remove users and groups, and drag users into groups.'),
  ('examora', 'window', 9, 17, 8, 2, 'Access Allocation', 'w_sec_object_allocation',
   'Choose which entries of this menu each user or group may open.'),
  ('examora', 'window', 8, 18, 8, 3, 'Navigation Objects', 'w_sec_object_maintenance',
   'Add, rename and rearrange the entries of this menu, and pick their icons.'),

  ('examora', 'window', 10, 19, 9, 1, 'System Parameters', 'w_mt_parameters',
   'Enter the company details and the default address type.'),
  ('examora', 'window', 11, 20, 9, 2, 'Lookup Codes', 'w_maint_lookupcodes',
   'Edit the values of the lookup lists, such as the address types.');

INSERT INTO security_info (user_name, application, "window", control, status)
  SELECT 'administrators', application, "window", control, '1'
  FROM security_template;

-- Students get the category Study and everything under it.
INSERT INTO security_info (user_name, application, "window", control, status)
  SELECT 'students', application, "window", control, '1'
  FROM security_template
  WHERE menu_id = 1 OR parent_id = 1 OR parent_id IN (SELECT menu_id FROM security_template WHERE parent_id = 1);

-- Counters -------------------------------------------------------------------------------------------------------

INSERT INTO key_sequence (key_name, key_value) VALUES
  ('exam_id', (SELECT COALESCE(MAX(exam_id), 0) + 1 FROM exam)),
  ('quest_id', (SELECT COALESCE(MAX(question_id), 0) + 1 FROM question)),
  ('answer_id', (SELECT COALESCE(MAX(answer_id), 0) + 1 FROM answer)),
  ('matrix_id', (SELECT COALESCE(MAX(exam_question_id), 0) + 1 FROM exam_question)),
  ('menu_id', (SELECT COALESCE(MAX(menu_id), 0) + 1 FROM security_template)),
  ('result_id', 1),
  ('address_id', 1);
