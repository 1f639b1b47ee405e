;; Festival's side of the course's voice: speaks one text in the HTS voice, writes the wave
;; and the phones the voice used. The driver defines tiravo-text, tiravo-rate, tiravo-wave,
;; tiravo-phones and tiravo-letters (a list of (word syllable ...) entries, each syllable
;; ((phone ...) stress)) before loading this.
(voice_cmu_us_slt_arctic_hts)

;; A letter's sound is a word of its own whose pronunciation is the phones given, so the voice
;; says the sound itself rather than reading the letter as its name or as an article; a few
;; words get the pronunciation the course teaches.
(mapcar (lambda (entry) (lex.add.entry (list (car entry) 'n (cdr entry)))) tiravo-letters)

;; Below 1 the voice speaks more slowly, which holds a continuous sound (m, f, l ...) longer.
(set! hts_engine_params
      (append cmu_us_slt_arctic_hts::hts_engine_params (list (list "-r" tiravo-rate))))

(let ((utt (utt.synth (eval (list 'Utterance 'Text tiravo-text))))
      (out (fopen tiravo-phones "w")))
  (utt.save.wave utt tiravo-wave 'riff)
  (mapcar (lambda (segment)
            (if (not (string-equal (item.name segment) "pau"))
                (format out "%s " (item.name segment))))
          (utt.relation.items utt 'Segment))
  (fclose out))
