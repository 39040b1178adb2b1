-- The seventeen tables, for SQLite and PostgreSQL alike.
--
-- Set-up runs this file, the engine's logins file, quick_start_exam.sql and rows.sql. In all of them a statement
-- ends with a semicolon at the end of a line, and a comment has a line to itself.
--
-- NAME_TEXT is the one thing that set-up translates for the engine: a name, label or code that compares without
-- regard to case. On SQLite it keeps the built-in NOCASE, which folds ASCII alone, so that the stock shell reads
-- the keys and indexes as the program does; the program's own upper, lower and LIKE know every letter, and its
-- duplicate checks compare lower() of both sides. Flags are varchar(1), hold Y or N, and compare exactly.
--
-- Ids come from key_sequence. Keys are INT, never INTEGER, for which SQLite would invent a missing value.
-- There are no foreign keys: attempts, notes, matrix rows and allocations outlive what they name, and the
-- program deletes dependent rows itself.

-- Exam content ---------------------------------------------------------------------------------------------------

-- Reference data, which the program only reads.
CREATE TABLE category (
  category_id   INT            NOT NULL PRIMARY KEY,
  short_desc    NAME_TEXT(30)  NOT NULL,
  category_desc NAME_TEXT(255) NOT NULL
);

CREATE TABLE question (
  question_id   INT          NOT NULL PRIMARY KEY,
  question_desc varchar(255) NOT NULL,
  -- How many of its answers are correct.
  no_of_answers INT          NOT NULL,
  -- 1 radio button, 2 check box.
  display_type  INT,
  category_id   INT          NOT NULL,
  explanation   varchar(32766)
);
CREATE INDEX question_by_category ON question (category_id);

CREATE TABLE answer (
  answer_id      INT          NOT NULL PRIMARY KEY,
  answer_desc    varchar(255) NOT NULL,
  question_id    INT          NOT NULL,
  correct_answer varchar(1)   NOT NULL,
  -- 1 to 4 show as A to D. Not unique within a question, since an answer file may repeat an order.
  answer_order   INT          NOT NULL
);
CREATE INDEX answer_by_question ON answer (question_id, answer_order);

-- An exam and the options with which it is taken.
CREATE TABLE exam (
  exam_id             INT            NOT NULL PRIMARY KEY,
  exam_name           NAME_TEXT(255) NOT NULL,
  live_score          varchar(1),
  timer               varchar(1),
  -- T counts up from zero, C counts down from timer_value.
  timer_type          varchar(1),
  timer_value         time,
  show_pass_flag      varchar(1),
  -- In per cent.
  passing_score       INT,
  total_questions     INT,
  random_questions    varchar(1),
  show_category       varchar(1),
  answers_correct     varchar(1),
  answers_incorrect   varchar(1),
  total_answers       varchar(1),
  random_answers      varchar(1),
  disable_answers_tab varchar(1)
);
CREATE INDEX exam_by_name ON exam (exam_name);

-- The exam matrix: which question stands at which position of which exam.
-- The matrix sheet keeps positions and questions unique within an exam. A unique index cannot do that, as it
-- would refuse a save in which two rows change places.
CREATE TABLE exam_question (
  exam_question_id INT NOT NULL PRIMARY KEY,
  exam_id          INT NOT NULL,
  exam_question_no INT NOT NULL,
  question_id      INT NOT NULL
);
CREATE INDEX exam_question_by_position ON exam_question (exam_id, exam_question_no);
CREATE INDEX exam_question_by_question ON exam_question (question_id, exam_id);

-- Attempts -------------------------------------------------------------------------------------------------------

-- One row for each question of an attempt, which exam_result_id names. A row reaches its question through the
-- matrix row of the same exam and position. User, date and seeds are the same in all rows of an attempt.
CREATE TABLE exam_result (
  exam_result_id     INT           NOT NULL,
  exam_id            INT           NOT NULL,
  exam_question_no   INT           NOT NULL,
  user_answered      varchar(1)    NOT NULL,
  user_correct       varchar(1)    NOT NULL,
  question_review    varchar(1)    NOT NULL,
  question_note      varchar(1)    NOT NULL,
  user_name          NAME_TEXT(16) NOT NULL,
  exam_date          timestamp     NOT NULL,
  -- Not an answer_id: the position, 1 to 4, at which the chosen answer was shown, or 0 for no choice.
  user_answer_id     INT,
  -- The seeds of the answer order and of the question order, each 0 for the stored order.
  exam_seed          INT,
  exam_question_seed INT,
  PRIMARY KEY (exam_result_id, exam_id, exam_question_no)
);
CREATE INDEX exam_result_by_position ON exam_result (exam_id, exam_question_no);
CREATE INDEX exam_result_by_user ON exam_result (user_name);
CREATE INDEX exam_result_by_date ON exam_result (exam_date);

CREATE TABLE exam_question_note (
  exam_result_id   INT           NOT NULL,
  exam_id          INT           NOT NULL,
  exam_question_no INT           NOT NULL,
  user_name        NAME_TEXT(16) NOT NULL,
  exam_date        timestamp     NOT NULL,
  -- An RTF document of any length.
  exam_note        text,
  PRIMARY KEY (exam_result_id, exam_id, exam_question_no)
);

-- Counters, settings, lookups and addresses ----------------------------------------------------------------------

CREATE TABLE key_sequence (
  key_name   NAME_TEXT(20) NOT NULL PRIMARY KEY,
  -- The next id to hand out.
  key_value  INT           NOT NULL,
  key_format varchar(20)
);

CREATE TABLE system_parameters (
  parameter NAME_TEXT(30) NOT NULL PRIMARY KEY,
  value     varchar(255)
);

-- Reference data, which the program only reads.
CREATE TABLE lookup_codes (
  lookup_code NAME_TEXT(20) NOT NULL PRIMARY KEY,
  description NAME_TEXT(100),
  -- Y offers the code for maintenance.
  display     varchar(1)
);

CREATE TABLE lookup_values (
  lookup_value NAME_TEXT(20) NOT NULL,
  lookup_code  NAME_TEXT(20) NOT NULL,
  description  NAME_TEXT(100),
  PRIMARY KEY (lookup_code, lookup_value)
);

-- At most one address of each type for the record that object_type and object_id name.
CREATE TABLE address (
  address_id   INT           NOT NULL PRIMARY KEY,
  object_type  NAME_TEXT(20) NOT NULL,
  object_id    INT           NOT NULL,
  -- A value of the lookup code ADDRESS.
  address_type NAME_TEXT(20),
  address1     varchar(60),
  address2     varchar(60),
  city         varchar(40),
  state        varchar(3),
  postcode     INT,
  UNIQUE (object_type, object_id, address_type)
);

-- Users and navigation -------------------------------------------------------------------------------------------

-- Users and groups together. Each is also a login of the same name.
CREATE TABLE security_users (
  name        NAME_TEXT(16) NOT NULL PRIMARY KEY,
  description NAME_TEXT(32),
  priority    INT,
  -- 0 user, 1 group.
  user_type   INT           NOT NULL
);

CREATE TABLE security_groupings (
  group_name NAME_TEXT(16) NOT NULL,
  user_name  NAME_TEXT(16) NOT NULL,
  PRIMARY KEY (group_name, user_name)
);
CREATE INDEX security_groupings_by_user ON security_groupings (user_name);

-- Reference data, which the program only reads.
CREATE TABLE security_apps (
  application NAME_TEXT(32) NOT NULL PRIMARY KEY,
  description NAME_TEXT(64)
);

-- The navigation objects: the folders and windows that the main menu can offer.
CREATE TABLE security_template (
  application      NAME_TEXT(32)  NOT NULL,
  -- The class to open. A category that lists its members has its own label here.
  "window"         NAME_TEXT(64)  NOT NULL,
  -- The kind, in lower case: category, window or response.
  control          NAME_TEXT(128) NOT NULL,
  -- The label, by which the windows look an object up.
  description      NAME_TEXT(254) NOT NULL UNIQUE,
  menu_id          INT            NOT NULL UNIQUE,
  -- 0 for a top-level category.
  parent_id        INT            NOT NULL,
  -- A picture of the icon strip, counted from 1.
  icon             INT,
  sort_order       INT,
  -- The pictures of a category in the navigation bar.
  small_image      varchar(20),
  large_image      varchar(20),
  long_description varchar(255),
  PRIMARY KEY (application, "window", control)
);
CREATE INDEX security_template_by_parent ON security_template (parent_id);

-- Allocations: each grants one navigation object to one user or group.
CREATE TABLE security_info (
  user_name   NAME_TEXT(16)  NOT NULL,
  application NAME_TEXT(32)  NOT NULL,
  "window"    NAME_TEXT(64)  NOT NULL,
  control     NAME_TEXT(128) NOT NULL,
  -- Always 1. Rows that differed in it would show an object twice to a user who holds it twice.
  status      varchar(1)     NOT NULL,
  PRIMARY KEY (user_name, application, "window", control)
);
CREATE INDEX security_info_by_object ON security_info (application, "window", control);
