#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDM;

namespace kx::backup {

// One account line of a printed chart listing, its level digits in fixed
// columns: the grade by the levels it fills, the code in the mask
// 9.9.9.99.999 with blanks in the levels it leaves, the title after them.
struct ContaDaListagem
{
    int grau = 0; // 0: the line fits none of the five forms
    QString codigo;
    QString titulo;
};
ContaDaListagem contaDaListagem(const QString &linha);

// Loads a chart listing into the working company's chart, replacing it when
// the user agrees; fifth-level accounts are numbered per first-level group
// (group 3: 3001, 3002, ...).
class ImportacaoListagemPlano
{
public:
    explicit ImportacaoListagemPlano(TDM &dm) : m_dm(dm) {}

    std::function<void(int)> onGauge;

    void importa(const QStringList &linhas);
    // The lines that fit no form, passed over.
    QStringList naoReconhecidas() const { return m_naoReconhecidas; }

private:
    TDM &m_dm;
    QStringList m_naoReconhecidas;
};

} // namespace kx::backup
