#include "app/DocumentosEscritorio.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::app {

void documentos::preparaPagina(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
}

namespace {

using kx::print::TextPageLayout;
using kx::print::TextPrintJob;

struct LinhaFixaDoc
{
    int linha;
    const char *texto; // UTF-8
};

const LinhaFixaDoc AberturaFirma[] = {
        {3, "==========================================================================="},
        {4, "|                                                                         |"},
        {5, "| ABERTURA DE FIRMAS                                                      |"},
        {7, "|                                                                         |"},
        {8, "| N°:______     INÍCIO:___/___/___   FIM:___/___/___                      |"},
        {9, "|                                                                         |"},
        {10, "| RAZÃO SOCIAL:__________________________________________________________ |"},
        {11, "| NOME FANTASIA:_________________________________________________________ |"},
        {12, "| ENDEREÇO DA EMPRESA:___________________________________________________ |"},
        {13, "| _______________________________ CEP:________-_____ FONE:____-__________ |"},
        {14, "|                                                                         |"},
        {15, "|1° NOME COMPLETO:_______________________________________________________ |"},
        {16, "| ENDEREÇO:______________________________________________________________ |"},
        {17, "| _______________________________ CEP:________-_____ FONE:____-__________ |"},
        {18, "| NOME DO PAI:___________________________________________________________ |"},
        {19, "| NOME DA MÃE:___________________________________________________________ |"},
        {20, "| NOME DA ESPOSA(O):_____________________________________________________ |"},
        {21, "| NACIONALIDADE:__________________ NATURALIDADE:_________________________ |"},
        {22, "| ESTADO CIVIL:___________________ REG.CASAMENTO:________________________ |"},
        {23, "| N° IDENTIDADE:______________ ORG.EXP.:_____ UF:___ CPF:____________-___ |"},
        {24, "| DATA DE NASCIMENTO:____/____/____  PROFISSÃO:__________________________ |"},
        {25, "| CARTÓRIO ONDE TEM FIRMA RECONHECIDA:___________________________________ |"},
        {26, "|                                                                         |"},
        {27, "|2° NOME COMPLETO:_______________________________________________________ |"},
        {28, "| ENDEREÇO:______________________________________________________________ |"},
        {29, "| _______________________________ CEP:________-_____ FONE:____-__________ |"},
        {30, "| NOME DO PAI:___________________________________________________________ |"},
        {31, "| NOME DA MÃE:___________________________________________________________ |"},
        {32, "| NOME DA ESPOSA(O):_____________________________________________________ |"},
        {33, "| NACIONALIDADE:__________________ NATURALIDADE:_________________________ |"},
        {34, "| ESTADO CIVIL:___________________ REG.CASAMENTO:________________________ |"},
        {35, "| N° IDENTIDADE:______________ ORG.EXP.:_____ UF:___ CPF:____________-___ |"},
        {36, "| DATA DE NASCIMENTO:____/____/____  PROFISSÃO:__________________________ |"},
        {37, "|                                                                         |"},
        {38, "| CAPITAL SOCIAL            SÓCIOS                CAPITAL        PART.(%) |"},
        {39, "| ----------------------------------------    -----------------  -------- |"},
        {40, "| 1°:_____________________________________    R$_______________  _______% |"},
        {41, "| 2°:_____________________________________    R$_______________  _______% |"},
        {42, "| 3°:_____________________________________    R$_______________  _______% |"},
        {43, "| 4°:_____________________________________    R$_______________  _______% |"},
        {44, "|         T O T A L.................          R$_______________   100,00% |"},
        {45, "| ATENÇÃO: Trazer de todos os sócios:                                     |"},
        {46, "|        01(uma) XEROX autenticada do CPF e IDENTIDADE                    |"},
        {47, "|        Comprovante de entrega de DIRPF dos 02(dois) últimos  exercícios |"},
        {48, "|        Comprovante de endereço da empresa e dos sócios                  |"},
        {49, "| OBJETO SOCIAL(Descrever as Atividades Principais)                       |"},
        {50, "| _______________________________________________________________________ |"},
        {51, "| Produtos Principais:___________________________________________________ |"},
        {52, "| CÓDIGOS DE ATIVIDADES:                                                  |"},
        {53, "| _______ _______________________________________________________________ |"},
        {54, "| _______ _______________________________________________________________ |"},
        {55, "| _______ _______________________________________________________________ |"},
        {56, "| _______ _______________________________________________________________ |"},
        {57, "| _______ _______________________________________________________________ |"},
        {58, "|                                                                         |"},
        {59, "| ADIANTAMENTOS (DATA/VALOR)................................  ---TOTAL--- |"},
        {60, "| ___/___ __________  ___/___ __________  ___/___ __________  ___________ |"},
        {61, "| =============DESPESAS=============== ==DATA= ===VALOR====               |"},
        {62, "| HONORÁRIO___________________________ ___/___ ____________               |"},
        {63, "| ASSINATURA DE ADVOGADO______________ ___/___ ____________               |"},
        {64, "| CERTIDÃO ANTECEDENTES CRIMINAIS_____ ___/___ ____________               |"},
        {65, "| CONSTITUIÇÃO JUNTA__________________ ___/___ ____________               |"},
        {66, "| DARF________________________________ ___/___ ____________               |"},
        {67, "| TAXA COLETORIA(INSC,GL,RL)__________ ___/___ ____________               |"},
        {68, "| CARIMBOS(CGC,INSCRIÇÃO)_____________ ___/___ ____________               |"},
        {69, "| LIVROS(FISCAIS,EMPR.,INSP.)_________ ___/___ ____________               |"},
        {70, "| XEROX_______________________________ ___/___ ____________               |"},
        {71, "| FORMULÁRIOS_________________________ ___/___ ____________               |"},
        {72, "| PASSAGEM____________________________ ___/___ ____________               |"},
        {73, "| TAXAS PREFEITURA(ALVARÁ,S.PÚBLICA)__ ___/___ ____________               |"},
        {74, "| CONTR.SINDICAL______________________ ___/___ ____________               |"},
        {75, "| ____________________________________ ___/___ ____________               |"},
        {76, "| ____________________________________ ___/___ ____________               |"},
        {77, "|            TOTAL.........................................:_____________ |"},
        {78, "==========================================================================="},
};

const LinhaFixaDoc AdmissaoEmpregados[] = {
        {3, "========================================================================================="},
        {4, "|                                                                                       |"},
        {5, "| ADMISSÃO DE EMPREGADOS        EMPRESA:_______________________________________________ |"},
        {6, "|                                                                                       |"},
        {7, "| NOME COMPLETO:_______________________________________________________________________ |"},
        {8, "| ENDEREÇO:____________________________________________________________________________ |"},
        {9, "| ________________________________________________________________ FONE:_____:_________ |"},
        {10, "| NOME DO PAI:_________________________________________________________________________ |"},
        {11, "| NOME DA MÃE:_________________________________________________________________________ |"},
        {12, "| GRAU DE INSTRUÇÃO:___________________________ESTADO CIVIL:___________________________ |"},
        {13, "| NOME DA ESPOSA(O):___________________________________________________________________ |"},
        {14, "|                                                                                       |"},
        {15, "| N° PIS:___________________________       DATA NASCIMENTO:___/___/______               |"},
        {16, "| CPF:________________-___   N° IDENT.:_________________ORG.EXP.:_______UF:___          |"},
        {17, "| CARTEIRA DE TRABALHO: N°:_____________SÉRIE:__________UF:____                         |"},
        {18, "| TIT.ELEITOR:________________________ZONA:_____  CERTIF.MILITAR:______________________ |"},
        {19, "|                                                                                       |"},
        {20, "| DATA DE ADMISSÃO:_____/_____/_____     SALÁRIO_____________POR_________               |"},
        {21, "| HORÁRIO     ENTRADA:___:___     INTERVALO:___Hs      SAÍDA:___:___Hs                  |"},
        {22, "| FUNÇÃO:____________________    UTILIZA VALE TRANSPORTE?(S/N):_______PORCENTAGEM:____% |"},
        {23, "| DATAS DE NASCIMENTO DOS FILHOS:   1)___/___/_____  2)___/___/_____                    |"},
        {24, "| 3)___/___/_____  4)___/___/_____  5)___/___/_____  6)___/___/_____                    |"},
        {25, "|                                                                                       |"},
        {26, "| DOCUMENTOS PARA TRAZER                                                                |"},
        {27, "| CARTEIRA TRABALHO,EXAME MÉDICO ADMISSIONAL,2 FOTOS 3x4,XEROX TODOS DOCUMENTOS         |"},
        {28, "| TRAZER XEROX CERTIDAO DOS FILHOS MENORES DE 14 ANOS E DO                              |"},
        {29, "|              CARTAO DE VACINA DOS MENORES DE 8 ANOS                                   |"},
        {30, "|                                                                                       |"},
        {31, "|                                                                                       |"},
        {32, "|                __________________________________________                             |"},
        {33, "|                        ASSINATURA DO FUNCIONARIO                                      |"},
        {34, "|                                                                                       |"},
        {35, "| - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - |"},
        {36, "|                                                                                       |"},
        {37, "|                                                                                       |"},
};

QString brancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A letter's page: no header, a new page past line 88.
struct Carta
{
    explicit Carta(TextPrintJob &job, int margem)
        : pagina(job), margem(brancos(margem))
    {
        kx::app::documentos::preparaPagina(job);
        pagina.setTopLine(1);
        pagina.start(1);
    }
    // The line `linha` of the first page (lines before it stay empty).
    void em(int linha, const QString &texto)
    {
        pagina.setLine(linha);
        put(texto);
    }
    void put(const QString &texto) { pagina.put(margem + texto); }
    void pula(int linhas) { pagina.skip(linhas); }
    // A block is never split over two pages.
    void bloco(const QStringList &linhas)
    {
        pagina.keepTogether(linhas.size());
        for (const QString &l : linhas)
            put(l);
    }

    TextPageLayout pagina;
    QString margem;
};

QString linhaData(const EmpresaCarta &e, const QDate &data, int recuo)
{
    return brancos(recuo) + e.cidade + QStringLiteral(" - ") + e.estado + QStringLiteral(", ")
           + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + MostraMes(data) + QStringLiteral(" de ")
           + data.toString(QStringLiteral("yyyy"));
}

QString enderecoDe(const QString &endereco, const QString &numero, const QString &complemento, const QString &bairro,
                   const QString &cidade, const QString &estado)
{
    return endereco + QStringLiteral(", ") + numero + QLatin1Char(' ') + complemento + QStringLiteral(", ") + bairro
           + QStringLiteral(", ") + cidade + QStringLiteral(", ") + estado + QLatin1Char(',');
}

QString enderecoEmpresa(const EmpresaCarta &e)
{
    return enderecoDe(e.endereco, e.numero, e.complemento, e.bairro, e.cidade, e.estado);
}

QString enderecoEscritorio(const Escritorio &o)
{
    return enderecoDe(o.endereco, o.numero, o.complemento, o.bairro, o.cidade, o.estado);
}

QList<SocioCarta> assinantes(const QList<SocioCarta> &socios)
{
    QList<SocioCarta> r;
    for (const SocioCarta &s : socios)
        if (s.assina)
            r << s;
    return r;
}

QString aparado(const QString &s)
{
    return s.trimmed();
}

} // namespace

namespace documentos {

QStringList blocoAssinatura(const SocioCarta &socio)
{
    QStringList l{QString(40, QLatin1Char('-')), Centraliza(socio.nome, 40), Centraliza(socio.cargo, 40),
                  Centraliza(QStringLiteral("CPF: ") + socio.cpf, 40)};
    if (!socio.ci.trimmed().isEmpty())
        l << Centraliza(QStringLiteral("CI: ") + socio.ci, 40);
    return l;
}

void aberturaFirma(TextPrintJob &job, const Escritorio &escritorio)
{
    Carta c(job, 12);
    for (const LinhaFixaDoc &l : AberturaFirma)
        c.em(l.linha, QString::fromUtf8(l.texto));
    const QString linha6 = QStringLiteral("| ") + aparado(escritorio.razaoSocial) + QStringLiteral("  ")
                           + aparado(escritorio.telefones).left(13);
    c.em(6, linha6.leftJustified(74, QLatin1Char(' '), true) + QLatin1Char('|'));
}

void admissaoEmpregados(TextPrintJob &job)
{
    Carta c(job, 6);
    for (const LinhaFixaDoc &l : AdmissaoEmpregados) {
        c.em(l.linha, QString::fromUtf8(l.texto));
        // The second sheet repeats lines 5 to 34 from line 38.
        if (l.linha >= 5 && l.linha <= 34)
            c.em(l.linha + 33, QString::fromUtf8(l.texto));
    }
    c.em(68, QString(89, QLatin1Char('=')));
}

void requerimentoGuarda(TextPrintJob &job, const Escritorio &o, const EmpresaCarta &e, const QList<SocioCarta> &socios,
                        const QDate &data)
{
    Carta c(job, 12);
    c.em(3, QStringLiteral("      REQUERIMENTO DE AUTORIZAÇÃO PARA MANUTENÇAO DE LIVROS E"));
    c.em(4, QStringLiteral("           DOCUMENTOS FISCAIS SOB A GUARDA DO CONTADOR"));
    c.em(5, QStringLiteral("                     (Termo de Guarda)"));
    c.em(8, QStringLiteral("      Sr Chefe da ARE de ") + aparado(e.cidade) + QStringLiteral(" do Estado do ES."));
    c.em(11, aparado(e.razaoSocial) + QStringLiteral(", ") + aparado(e.natureza) + QStringLiteral(", "));
    c.em(13, QStringLiteral("registrado no CNPJ sob o N°: ") + aparado(e.cpfCnpj) + QStringLiteral(" e Insc. Est. N° ")
                 + aparado(e.inscricaoEstadual) + QStringLiteral(", "));
    c.em(15, QStringLiteral("sito a ") + enderecoEmpresa(e));
    c.em(18, QStringLiteral("Na forma do art. 641, $3º, Inc. I do RICMS,  aprovado pelo dec. 1090-R/2002,  vem"));
    c.em(20, QStringLiteral("requerer autorização para deixar seus livros e documentos fiscais sob a guarda do"));
    c.em(22, QStringLiteral("contabilista ") + aparado(o.contador) + QStringLiteral(", ") + aparado(o.qualificacao)
                 + QStringLiteral(", ") + QStringLiteral("  N° CRC: ") + aparado(o.numCrc) + QLatin1Char('-') + aparado(o.estadoCrc));
    c.em(24, QStringLiteral("sito a ") + enderecoEscritorio(o));
    c.em(26, QStringLiteral("registrado no CPF sob o Nº ") + aparado(o.cpfCnpjContador)
                 + QStringLiteral(", e sob sua responsabilidade solidária."));
    c.em(29, QStringLiteral("      Nestes Termos;"));
    c.em(32, QStringLiteral("      Pede Deferimento"));
    c.em(35, linhaData(e, data, 6));
    c.pagina.setLine(41);
    const QList<SocioCarta> assinam = assinantes(socios);
    if (!assinam.isEmpty())
        c.bloco(blocoAssinatura(assinam.first()));
    c.pula(3);
    c.bloco({QString(40, QLatin1Char('-')), Centraliza(aparado(o.contador), 40),
             Centraliza(aparado(o.qualificacao) + QStringLiteral("  N° CRC: ") + aparado(o.numCrc) + QLatin1Char('-') + aparado(o.estadoCrc),
                        40),
             Centraliza(QStringLiteral("CPF: ") + aparado(o.cpfCnpjContador), 40)});
    c.pula(32);
    c.put(QStringLiteral("(Contribuinte e contabilista devem assinar o requerimento,"));
    c.put(QStringLiteral(" com reconhecimento de firma em cartório)"));
}

void procuracaoGuarda(TextPrintJob &job, const Escritorio &o, const EmpresaCarta &e, const QList<SocioCarta> &socios,
                      const QDate &data)
{
    Carta c(job, 11);
    c.em(5, QStringLiteral("                   INSTRUMENTO DE MANDATO DE PROCURACAO"));
    c.em(10, aparado(e.razaoSocial) + QStringLiteral(", ") + aparado(e.natureza) + QLatin1Char(','));
    c.em(12, QStringLiteral("registrado no CNPJ sob o N° ") + aparado(e.cpfCnpj) + QStringLiteral(" e Insc.Est. N° ")
                 + aparado(e.inscricaoEstadual) + QStringLiteral(", "));
    c.em(14, QStringLiteral("sito a ") + enderecoEmpresa(e));
    c.em(16, QStringLiteral("Na forma do art. 641, $3º, Inc. I do RICMS, aprovado pelo dec. 1090-R/2002,"));
    c.em(18, QStringLiteral("por meio de seu socio administrador "));
    c.pagina.setLine(20);
    const QList<SocioCarta> assinam = assinantes(socios);
    for (const SocioCarta &s : assinam)
        c.put(aparado(s.nome) + QStringLiteral(", ") + aparado(s.cargo) + QStringLiteral(", ") + QStringLiteral("CPF:") + aparado(s.cpf)
              + QStringLiteral(", ") + QStringLiteral("CI:") + aparado(s.ci) + QLatin1Char(','));
    c.pula(1);
    c.put(QStringLiteral("este instrumento de mandato nomeia e constitui seu bastante prucurador o"));
    c.pula(1);
    c.put(QStringLiteral("contabilista ") + aparado(o.contador) + QStringLiteral(", ") + aparado(o.qualificacao) + QStringLiteral(", ")
          + QStringLiteral("N° CRC: ") + aparado(o.numCrc) + QLatin1Char('-') + aparado(o.estadoCrc) + QStringLiteral(", "));
    c.pula(1);
    c.put(QStringLiteral("sito a ") + enderecoEscritorio(o));
    c.pula(1);
    c.put(QStringLiteral("registrado no CPF sob o Nº ") + aparado(o.cpfCnpjContador) + QStringLiteral(",   outorgando-lhe  poderes  para"));
    c.pula(1);
    c.put(QStringLiteral("representar a empresa perante a Fazenda Pública Estadual, podendo  receber"));
    c.pula(1);
    c.put(QStringLiteral("notificações,  intimações e fazer a entrega dos Livros  e  dos  documentos"));
    c.pula(1);
    c.put(QStringLiteral("fiscais, quando solicitados pelo fisco."));
    c.pula(4);
    c.put(linhaData(e, data, 6));
    c.pula(5);
    for (const SocioCarta &s : assinam) {
        c.bloco(blocoAssinatura(s));
        c.pula(1);
    }
    c.pula(34);
    c.put(QStringLiteral("(Só o contribuinte assina, com reconhecimento de firma em cartório)"));
}

void requerimentoAlvara(TextPrintJob &job, const EmpresaCarta &e, const QList<SocioCarta> &socios, const QDate &data)
{
    Carta c(job, 12);
    c.em(8, QStringLiteral("      Prefeitura do Municipio da(e) ") + aparado(e.cidade) + QStringLiteral(" do Estado do ")
                + aparado(e.estado));
    c.em(11, QStringLiteral("      Ilmo. Sr. "));
    c.em(12, QStringLiteral("      Prefeito Municipal"));
    c.em(16, brancos(5) + aparado(e.razaoSocial) + QStringLiteral(", empresa estabelacida"));
    c.em(18, enderecoEmpresa(e));
    c.em(20, QStringLiteral("com registro no CGC N°: ") + aparado(e.cpfCnpj) + QStringLiteral(" e Insc. Mun. N° ")
                 + aparado(e.inscricaoMunicipal) + QLatin1Char(','));
    c.pagina.setLine(22);
    const QList<SocioCarta> assinam = assinantes(socios);
    for (const SocioCarta &s : assinam)
        c.put(QStringLiteral("neste ato representado pelo(a) ") + aparado(s.cargo) + QLatin1Char(' ') + aparado(s.nome)
              + QLatin1Char(','));
    // Without a signing partner the identity line keeps its words with empty numbers.
    const SocioCarta ultimo = assinam.isEmpty() ? SocioCarta{} : assinam.last();
    c.pula(1);
    c.put(QStringLiteral("portador(a) da Cédula de Identidade RG nº ") + aparado(ultimo.ci) + QStringLiteral(" e CPF nº ")
          + aparado(ultimo.cpf));
    c.pula(1);
    c.put(QStringLiteral("vem respeitosamente requerer o Alvará do ano de ") + data.toString(QStringLiteral("yyyy")));
    c.pula(5);
    c.put(QStringLiteral("      Nestes Termos;"));
    c.pula(2);
    c.put(QStringLiteral("      Pede Deferimento"));
    c.pula(3);
    c.put(linhaData(e, data, 20));
    c.pula(5);
    c.put(brancos(21) + QString(40, QLatin1Char('_')));
    c.put(brancos(21) + aparado(e.razaoSocial));
}

void controleExecucao(TextPrintJob &job, const QList<EmpresaControle> &empresas, const QDate &hoje)
{
    const QString margem = brancos(4);
    const QString mes = hoje.toString(QStringLiteral("MM/yyyy"));
    preparaPagina(job);
    job.open();
    int linha = 0;
    auto cabecalho = [&](bool fiscal) {
        linha = 2;
        const QStringList l =
            fiscal ? QStringList{QStringLiteral("CONTROLE DE EXECUCAO DE SERVICOS     ** FISCAL **            Mes: ") + mes,
                                 QStringLiteral("                                               |----ICMS-----| |SER| |SIM|| IMPOSTO RENDA |"),
                                 QStringLiteral("EMPRESA                                        |DIA||D.S||DUA| |ISS| |PLE||COF|PIS|C.S|IPJ|"),
                                 QStringLiteral("-----------------------------------------------|---||---||---| |---| |---||---|---|---|---|")}
                   : QStringList{QStringLiteral("CONTROLE DE EXECUCAO DE SERVICOS     ** PESSOAL **            Mes: ") + mes,
                                 QStringLiteral("                                                   |FOL| |PRO| |   | |FG | |REC|"),
                                 QStringLiteral("EMPRESA                                            |PGT| |LAB| |GPS| |TS | |IBO|"),
                                 QStringLiteral("---------------------------------------------------|---| |---| |---| |---| |---|")};
        for (int i = 0; i < 4; ++i)
            job.print(linha + i, 1, margem + l.at(i));
        linha += 3;
    };
    const int limite = job.linesPerPage() - 3;

    cabecalho(false);
    const int cp = margem.size() + 51;
    for (const EmpresaControle &e : empresas) {
        ++linha;
        job.print(linha, 1, margem + e.razaoSocial.left(50).leftJustified(50));
        const QString pessoal = e.temEmpregados ? QStringLiteral(" |   |") : QStringLiteral(" |XXX|");
        job.print(linha, cp, pessoal);
        job.print(linha, cp + 6, QStringLiteral(" |   | |   |"));
        job.print(linha, cp + 18, pessoal);
        job.print(linha, cp + 24, QStringLiteral(" |   |"));
        ++linha;
        job.print(linha, 1, margem + QStringLiteral("---------------------------------------------------|---| |---| |---| |---| |---|"));
        if (linha > limite) {
            job.newPage();
            cabecalho(false);
        }
    }

    job.newPage();
    cabecalho(true);
    const int cf = margem.size() + 47;
    for (const EmpresaControle &e : empresas) {
        ++linha;
        job.print(linha, 1, margem + e.razaoSocial.left(46).leftJustified(46));
        QString icms = QStringLiteral(" |   ||   |");
        if (e.micms == QLatin1String("S"))
            icms = e.mmepes == QLatin1String("S") ? QStringLiteral(" |   ||XXX|") : QStringLiteral(" |XXX||   |");
        job.print(linha, cf, icms);
        job.print(linha, cf + 11, QStringLiteral("|   |"));
        job.print(linha, cf + 16, e.miss == QLatin1String("S") ? QStringLiteral(" |   |") : QStringLiteral(" |XXX|"));
        job.print(linha, cf + 22, e.temps == QLatin1String("2") ? QStringLiteral(" |   ||XXX|XXX|XXX|XXX|")
                                                                  : QStringLiteral(" |XXX||   |   |   |   |"));
        ++linha;
        job.print(linha, 1,
                  margem + QStringLiteral("-----------------------------------------------|---||---||---| |---| |---||---|---|---|---|"));
        if (linha > limite) {
            job.newPage();
            cabecalho(true);
        }
    }
}

} // namespace documentos

namespace {

QString colunaTexto(const Query &q, const char *nome)
{
    return q.value(QLatin1String(nome)).toString();
}

} // namespace

Escritorio leEscritorio(TDM &dm)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select first 1 * from O_VARIAVEL"));
    q.open();
    Escritorio o;
    if (q.eof())
        return o;
    o.razaoSocial = colunaTexto(q, "RAZAO_SOCIAL");
    o.telefones = colunaTexto(q, "TELEFONES");
    o.contador = colunaTexto(q, "CONTADOR");
    o.qualificacao = colunaTexto(q, "QUALIFICACAO");
    o.numCrc = colunaTexto(q, "NUM_CRC");
    o.estadoCrc = colunaTexto(q, "ESTADO_CRC");
    o.cpfCnpjContador = colunaTexto(q, "CPF_CNPJ_CONTADOR");
    o.endereco = colunaTexto(q, "ENDERECO");
    o.numero = colunaTexto(q, "NUMERO");
    o.complemento = colunaTexto(q, "COMPLEMENTO");
    o.bairro = colunaTexto(q, "BAIRRO");
    o.cidade = colunaTexto(q, "CIDADE");
    o.estado = colunaTexto(q, "ESTADO");
    return o;
}

EmpresaCarta leEmpresaCarta(TDM &dm)
{
    EmpresaCarta e;
    Dataset *ds = dm.OS_Empresas;
    if (!ds || !ds->isOpen() || !ds->hasCurrentRow())
        return e;
    auto v = [ds](const char *c) {
        const Field *f = ds->findField(QLatin1String(c));
        return f ? f->value().toString() : QString();
    };
    e.codigo = ds->value(QStringLiteral("COD_EMP")).toInt();
    e.razaoSocial = v("RAZAO_SOCIAL");
    e.cpfCnpj = v("CPF_CNPJ");
    e.inscricaoEstadual = v("INSCRICAO_ESTADUAL");
    e.inscricaoMunicipal = v("INSCRICAO_MUNICIPAL");
    e.endereco = v("ENDERECO");
    e.numero = v("NUMERO");
    e.complemento = v("COMPLEMENTO");
    e.bairro = v("BAIRRO");
    e.cidade = v("CIDADE");
    e.estado = v("ESTADO");
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select DESCRICAO from T_NATUJ where COD_NATUJ = :c"));
    q.setParam(QStringLiteral("c"), v("NATUJ").trimmed());
    q.open();
    e.natureza = q.eof() ? QStringLiteral("empresa") : q.value(0).toString().trimmed();
    return e;
}

QList<SocioCarta> leSocios(TDM &dm, int codEmp)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select NOME_SOCIO, CARGO, CPF, CI, ASSINA from O_SOCIOS where COD_EMP = :e order by COD_SOCIO"));
    q.setParam(QStringLiteral("e"), codEmp);
    QList<SocioCarta> r;
    for (q.open(); !q.eof(); q.next())
        r << SocioCarta{colunaTexto(q, "NOME_SOCIO"), colunaTexto(q, "CARGO"), colunaTexto(q, "CPF"), colunaTexto(q, "CI"),
                        colunaTexto(q, "ASSINA") == QLatin1String("S")};
    return r;
}

QList<EmpresaControle> leEmpresasControle(TDM &dm, const QDate &hoje)
{
    QList<EmpresaControle> r;
    Dataset *ds = dm.OS_Empresas;
    if (!ds || !ds->isOpen())
        return r;
    const QDate inicio(hoje.year(), hoje.month(), 1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    Query q(dm.DB_Main, dm.Tran_Main);
    // Employees (below category 700, not marked inactive) admitted by the
    // month's end and still employed or dismissed within it.
    q.setSql(QStringLiteral("select first 1 1 from P_FOLHA where COD_EMP = :e and CAT < 700"
                            " and (DEMISSAO is null or DEMISSAO >= :ini) and ADMISSAO <= :fim"
                            " and (ATIVO is null or ATIVO <> 'N')"));
    auto indice = [ds](const char *c) {
        const Field *f = ds->findField(QLatin1String(c));
        return f ? f->index() : -1;
    };
    const int iCod = indice("COD_EMP"), iRazao = indice("RAZAO_SOCIAL"), iMicms = indice("MICMS"),
              iMmepes = indice("MMEPES"), iMiss = indice("MISS"), iTemps = indice("TEMPS");
    auto texto = [ds](int linha, int i) { return i < 0 ? QString() : ds->valueAt(linha, i).toString(); };
    const int n = ds->recordCount();
    for (int linha = 0; linha < n; ++linha) {
        EmpresaControle e;
        e.razaoSocial = texto(linha, iRazao);
        e.micms = texto(linha, iMicms).trimmed();
        e.mmepes = texto(linha, iMmepes).trimmed();
        e.miss = texto(linha, iMiss).trimmed();
        e.temps = texto(linha, iTemps).trimmed();
        q.close();
        q.setParam(QStringLiteral("e"), ds->valueAt(linha, iCod));
        q.setParam(QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0)));
        q.setParam(QStringLiteral("fim"), QDateTime(fim, QTime(0, 0)));
        q.open();
        e.temEmpregados = !q.eof();
        r << e;
    }
    return r;
}

} // namespace kx::app
