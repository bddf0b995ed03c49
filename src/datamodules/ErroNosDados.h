#pragma once

#include <QString>
#include <functional>

// The update-error box of the registers: titled "Erro Nos Dados - " followed
// by the dataset's name, the label "Mensagem de Erro:", the error text in a
// read-only area and an OK button. The programs install the window; without
// one the box goes to MensagemLista, which tests and tools script.
using TJanelaDeErroNosDados = std::function<void(const QString& titulo, const QString& texto)>;
void InstalaJanelaDeErroNosDados(TJanelaDeErroNosDados janela);

// `contexto`, when the database gives one, goes on a second line.
void MostraErroNosDados(const QString& nomeDoConjunto, const QString& erro, const QString& contexto = QString());
