-- A sample exam in learn mode, so that a new user has something to try. Its categories are in rows.sql.
-- Answers may be shuffled, so no answer or explanation refers to another answer by its letter or place.

-- The Exam Options page knows this name and does not let it be changed.
INSERT INTO exam (exam_id, exam_name, live_score, timer, timer_type, timer_value, show_pass_flag, passing_score,
                  total_questions, random_questions, show_category, answers_correct, answers_incorrect,
                  total_answers, random_answers, disable_answers_tab) VALUES
  (1, 'A Quick Start Exam', 'Y', 'N', 'T', '00:20:00', 'Y', 75, 20, 'N', 'Y', 'N', 'Y', 'N', 'N', 'N');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (1, 1, 1, 1,
   'Which of these is the strongest choice of password for an important account?',
   'A password is strong when it is hard to guess and used in one place only. Six random words give a vast ' ||
   'number of possibilities and are still easy to remember. Guessing tools try personal details and look-alike ' ||
   'digits early, and a reused password fails everywhere as soon as one site leaks it.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (1, 1, 1, 'N', 'The name of your pet, followed by your year of birth and an exclamation mark'),
  (2, 1, 2, 'N', 'A common word in which letters are swapped for look-alike digits'),
  (3, 1, 3, 'Y', 'Six words picked at random from a long list and used nowhere else'),
  (4, 1, 4, 'N', 'The complex password that already protects your other accounts');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (2, 2, 1, 1,
   'An unexpected e-mail says that your bank account will be frozen today unless you sign in through the link it ' ||
   'contains. What is the safest thing to do?',
   'A threat with a deadline is meant to make you act before you think. Everything in the message, including its ' ||
   'link, its reply address and its telephone number, may be under the control of a fraudster. Check the claim ' ||
   'through a channel that you knew before the message arrived.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (5, 2, 1, 'Y', 'Leave the link alone and reach the bank through its app or a number you already have'),
  (6, 2, 2, 'N', 'Follow the link, but sign in only if the page shows the logo of the bank and a secure connection'),
  (7, 2, 3, 'N', 'Reply to the e-mail and ask the sender to confirm that it is genuine'),
  (8, 2, 4, 'N', 'Ring the telephone number given at the foot of the e-mail');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (3, 7, 1, 1,
   'An intruder quietly changes the amounts in a payroll file. The file can still be opened as usual. Which ' ||
   'quality of the data do these changes damage?',
   'Integrity means that data is accurate and is changed only by those entitled to change it. Confidentiality is ' ||
   'lost when data is disclosed to the wrong people, and availability is lost when the right people cannot ' ||
   'reach it.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (9, 3, 1, 'N', 'Availability'),
  (10, 3, 2, 'N', 'Confidentiality'),
  (11, 3, 3, 'N', 'Anonymity'),
  (12, 3, 4, 'Y', 'Integrity');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (4, 3, 1, 1,
   'You want to send Priya a message that only she can read, using public-key encryption. With which key do you ' ||
   'encrypt it?',
   'What is encrypted with a public key can be decrypted only with the matching private key. Priya can hand her ' ||
   'public key to anyone, and since she alone holds the private key, she alone can read the message.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (13, 4, 1, 'N', 'Her private key'),
  (14, 4, 2, 'Y', 'Her public key'),
  (15, 4, 3, 'N', 'Your public key'),
  (16, 4, 4, 'N', 'Your private key');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (5, 4, 1, 1,
   'A web address begins with https and your browser shows no certificate warning. What does that tell you?',
   'HTTPS protects data on its way and shows that the server holds a certificate for the name in the address. It ' ||
   'says nothing about who is behind that name or what they do with your data. Fraudulent sites use HTTPS too, ' ||
   'so always read the name itself.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (17, 5, 1, 'N', 'The owner of the site has been checked and found to be an honest trader'),
  (18, 5, 2, 'Y', 'The connection is encrypted and leads to the site named in the address'),
  (19, 5, 3, 'N', 'The files that the site offers have been scanned for malware'),
  (20, 5, 4, 'N', 'The site keeps your details encrypted once it has received them');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (6, 6, 1, 1,
   'Ransomware encrypts every file that an office computer is able to change. Which copy of those files is most ' ||
   'likely to survive?',
   'Ransomware attacks whatever the infected computer can write to, attached drives and network shares included. ' ||
   'A backup that is offline is out of its reach. Keep at least one copy disconnected, or in storage that ' ||
   'cannot be overwritten.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (21, 6, 1, 'N', 'A backup on a USB drive that always stays plugged in'),
  (22, 6, 2, 'N', 'A second folder on the same disk, marked as hidden'),
  (23, 6, 3, 'N', 'A copy on a shared drive that the computer can write to'),
  (24, 6, 4, 'Y', 'A backup on a drive that is unplugged and locked away');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (7, 1, 1, 1,
   'Which of these ways of signing in uses two different kinds of factor?',
   'The three kinds of factor are something you know, something you have and something you are. A password is ' ||
   'known and a security key is held, so a thief needs two different attacks. Passwords, PINs and secret answers ' ||
   'are all things you know, while a fingerprint and a face are both things you are.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (25, 7, 1, 'Y', 'A password and a hardware security key'),
  (26, 7, 2, 'N', 'A password and a four-digit PIN'),
  (27, 7, 3, 'N', 'A password and the answer to a secret question'),
  (28, 7, 4, 'N', 'A fingerprint and a scan of your face');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (8, 5, 1, 1,
   'What makes a piece of malware a worm?',
   'A worm copies itself to other computers without needing a host program, often through a flaw in a network ' ||
   'service, which is why it can spread so quickly. Malware that poses as something useful is a Trojan horse, a ' ||
   'keylogger records keystrokes, and ransomware demands payment.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (29, 8, 1, 'N', 'It poses as a useful program so that people install it'),
  (30, 8, 2, 'N', 'It records the keys that the user presses'),
  (31, 8, 3, 'Y', 'It spreads from computer to computer by itself'),
  (32, 8, 4, 'N', 'It locks files and demands payment for them');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (9, 2, 1, 1,
   'A caller who claims to be from the help desk asks you to read out the sign-in code that has just arrived on ' ||
   'your phone. What should you do?',
   'The code is your second factor, and the caller is probably signing in as you at that very moment. A few ' ||
   'minutes are all that takes. Names and departments are easy to find, and the number that a phone displays can ' ||
   'be forged. Report the call and change your password, which may already be known.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (33, 9, 1, 'N', 'Read it out, provided that the caller knows your name and your department'),
  (34, 9, 2, 'N', 'Read it out, since the code expires in a few minutes anyway'),
  (35, 9, 3, 'N', 'Read it out, provided that your phone shows the number of the help desk'),
  (36, 9, 4, 'Y', 'Refuse, hang up and report the call to the help desk on its usual number');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (10, 3, 1, 1,
   'You compute the SHA-256 hash of a download, and it matches the value that the publisher gave you through a ' ||
   'trusted channel. What have you learned?',
   'A cryptographic hash is a fingerprint of the contents: changing even one bit gives a different value, and ' ||
   'finding another file with the same value is not feasible. A match shows that the file is unaltered. It does ' ||
   'not hide the file or vouch for its quality.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (37, 10, 1, 'Y', 'The file is the same as the one that the publisher hashed'),
  (38, 10, 2, 'N', 'The file is free of bugs and security flaws'),
  (39, 10, 3, 'N', 'Nobody was able to read the file on its way to you'),
  (40, 10, 4, 'N', 'The file can be opened only by someone who knows the hash');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (11, 7, 1, 1,
   'A new colleague needs to read the monthly sales reports and nothing else. Which access follows the principle ' ||
   'of least privilege?',
   'Least privilege gives each person just the access that their work requires. That limits the harm that a ' ||
   'mistake or a stolen account can do. More can be granted later if the job comes to need it.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (41, 11, 1, 'N', 'Read-only access to every folder of the company'),
  (42, 11, 2, 'Y', 'Read-only access to the sales reports'),
  (43, 11, 3, 'N', 'Permission to read and edit the sales reports'),
  (44, 11, 4, 'N', 'The same access as the head of the sales team');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (12, 4, 1, 1,
   'What is the main job of a network firewall?',
   'A firewall compares traffic with rules about such things as addresses, ports and protocols, and lets through ' ||
   'only what they permit. A sound rule set blocks everything that is not expressly needed. Translating names ' ||
   'into addresses is the job of DNS.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (45, 12, 1, 'N', 'To encrypt the files stored on the computers behind it'),
  (46, 12, 2, 'N', 'To translate the names of sites into network addresses'),
  (47, 12, 3, 'Y', 'To allow or block traffic according to a set of rules'),
  (48, 12, 4, 'N', 'To install security updates on the computers behind it');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (13, 5, 1, 1,
   'A web application looks up customers by a name that the visitor types. What is the most dependable defence ' ||
   'against SQL injection?',
   'Injection happens when input is pasted into a statement and so becomes part of the command. A bound ' ||
   'parameter travels apart from the statement and is only ever treated as a value. An attacker can bypass ' ||
   'checks in the browser, and neither hidden errors nor encryption stop a harmful statement from running.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (49, 13, 1, 'Y', 'Pass the name to the database as a bound parameter'),
  (50, 13, 2, 'N', 'Check the name with a script in the browser before it is sent'),
  (51, 13, 3, 'N', 'Hide the error messages of the database from visitors'),
  (52, 13, 4, 'N', 'Serve the search page over an encrypted connection');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (14, 1, 1, 1,
   'How should a web site store the passwords of its users?',
   'A site needs to check a password, never to read it back, so it should keep only a hash. A random salt for ' ||
   'each user makes precomputed tables useless and hides which users share a password. A slow function, such as ' ||
   'Argon2id, makes every guess expensive for someone who has stolen the database.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (53, 14, 1, 'N', 'As encrypted text, with the key kept in the same database'),
  (54, 14, 2, 'N', 'As plain text, in a table that only administrators can read'),
  (55, 14, 3, 'N', 'As unsalted hashes, made with the fastest function available'),
  (56, 14, 4, 'Y', 'As salted hashes, made with a function that is slow on purpose');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (15, 6, 1, 1,
   'What is the best evidence that your backups will work when you need them?',
   'Only a restore proves that the right data was saved, that it can be read and that you have the keys to open ' ||
   'it. A job can report success for years while leaving out a vital folder. A trial also tells you how long a ' ||
   'real recovery would take.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (57, 15, 1, 'N', 'The backup program reports success every night'),
  (58, 15, 2, 'N', 'The backup files grow a little larger each week'),
  (59, 15, 3, 'Y', 'You regularly restore from them and check the result'),
  (60, 15, 4, 'N', 'The backup drives are new and still under warranty');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (16, 2, 1, 1,
   'Your company owns the domain example.com. Which of these addresses leads to a host within that domain?',
   'Find the host name, which ends at the first single slash, and read it from the right. Only login.example.com ' ||
   'ends in .example.com. In the other addresses the familiar name is a decoy: the front of a longer host name, ' ||
   'a part of the path, or a user name before an @ sign. All three lead to the domain login.test.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (61, 16, 1, 'N', 'https://example.com.login.test/account'),
  (62, 16, 2, 'Y', 'https://login.example.com/account'),
  (63, 16, 3, 'N', 'https://login.test/example.com/account'),
  (64, 16, 4, 'N', 'https://example.com@login.test/account');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (17, 3, 1, 1,
   'A document carries a valid digital signature. What does the signature show?',
   'A signature is computed from the document and the private key of the signer, and anyone can check it with ' ||
   'the matching public key. Any later change makes the check fail. Signing does not keep the contents secret, ' ||
   'which takes encryption, and it does not make them true.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (65, 17, 1, 'N', 'It can be read only by the person to whom it was first addressed'),
  (66, 17, 2, 'N', 'It has reached every person to whom it was sent'),
  (67, 17, 3, 'N', 'It contains only statements that have been checked and are true'),
  (68, 17, 4, 'Y', 'It was signed with a certain private key and has not changed since');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (18, 4, 1, 1,
   'You use a VPN on the public Wi-Fi of a hotel. What does the VPN protect you from?',
   'A VPN encrypts traffic between your device and the VPN server, so the local network cannot read or alter it. ' ||
   'The protection ends at that server. It does not judge the sites that you visit or the files that you open, ' ||
   'and it does not make you anonymous to a site where you sign in.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (69, 18, 1, 'N', 'A fake web site collecting the password that you type into it'),
  (70, 18, 2, 'N', 'Malware hidden in an attachment that you choose to open'),
  (71, 18, 3, 'Y', 'Other people on the same Wi-Fi reading your traffic'),
  (72, 18, 4, 'N', 'A web site recognising you after you have signed in to your account');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (19, 5, 1, 1,
   'A vendor releases an update for a serious security flaw. Why should you install it promptly?',
   'A published fix shows attackers where the flaw lies, and working attacks often follow within days. Updating ' ||
   'closes that one hole. It does not undo a break-in that has already happened, and other flaws may still be ' ||
   'found.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (73, 19, 1, 'Y', 'Attackers can study the fix and target those who still lack it'),
  (74, 19, 2, 'N', 'The update also removes any malware that is already on the computer'),
  (75, 19, 3, 'N', 'An update stops working if it is not installed within a few days'),
  (76, 19, 4, 'N', 'Once it is installed, the program can have no further security flaws');

INSERT INTO question (question_id, category_id, no_of_answers, display_type, question_desc, explanation) VALUES
  (20, 6, 1, 1,
   'You notice that malware on your office computer is encrypting files on a shared drive. What should you do ' ||
   'first?',
   'First stop the damage from spreading, then bring in the people who handle incidents. Recovery comes after ' ||
   'the infection has been removed: a backup drive attached now would be encrypted too. Forwarding the ' ||
   'attachment only gives the malware more chances to run.');
INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES
  (77, 20, 1, 'N', 'Plug in your backup drive and start restoring the damaged files'),
  (78, 20, 2, 'Y', 'Disconnect the computer from the network and report it at once'),
  (79, 20, 3, 'N', 'Forward the suspicious attachment to your colleagues as a warning'),
  (80, 20, 4, 'N', 'Wait until it has finished, so that you can report the full damage');

INSERT INTO exam_question (exam_question_id, exam_id, exam_question_no, question_id)
  SELECT question_id, 1, question_id, question_id
  FROM question;
